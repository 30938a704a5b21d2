#include "ui/popups/PopupInputField.h"

#include "core/TextData.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {
constexpr int WidestInput = 20;
}

REGISTER_COMPONENT(PopupInputField);

void PopupInputField::Open() {
    PopupBase::Open();
    SetUpAnswers(*BtnOk, *BtnYes, *BtnNo);
    // Here OK comes with a way out, and Yes stands alone.
    BtnNo->GetNode().SetActive(PopupData.PopupType == PopupType::One);
    TxtTitle->SetText(PopupData.Title);
    TxtMsg->SetText(PopupData.Msg);
    m_bCoupon = Attached<bool>(PopupData.PopupObject);

    if (PopupData.HasHash("PlaceholderText"))
        InputField->Placeholder().SetText(PopupData.GetHash<std::string>("PlaceholderText"));
    InputField->Focus();
}

bool PopupInputField::CheckWidth(std::string_view text) {
    // ASCII counts 1, and any other character 2 for each of its UTF-16 units; a character's first byte tells which.
    int byteCount = 0;
    for (const unsigned char byte : text)
        byteCount += byte < 0x80 ? 1 : byte < 0xC0 ? 0 : byte < 0xF0 ? 2 : 4;
    if (byteCount > WidestInput)
        PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 81));
    return byteCount <= WidestInput;
}

void PopupInputField::Answer(PopupResult result, bool anyWidth) {
    if (anyWidth || CheckWidth(InputField->GetText()))
        SendPopupResult(result, InputField->GetText());
}

} // namespace game
