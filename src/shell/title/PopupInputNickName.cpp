/*
 * Asks for a nickname and sends it with Ok once it passes checkNickStr. The OK button and the
 * field's submit share OnClickOk, and the device's back key counts as No. A name that fails the
 * check sends no result.
 */
#include "shell/title/PopupInputNickName.h"

#include "base/Unicode.h"
#include "core/TextData.h"

namespace game {
namespace {
constexpr int ShortestName = 2;
constexpr int LongestName = 12;
} // namespace

REGISTER_COMPONENT(PopupInputNickName);

void PopupInputNickName::Open() {
    PopupBase::Open();
    BtnOk->AddOnPointClick([this] { OnClickOk(); });
    BtnNo->AddOnPointClick([this] { OnClickNo(); });
    // A typed mark or pictograph is replaced with U'\0' to keep it out of the name; other
    // characters pass unchanged.
    InputField->OnValidateInput = [](const std::string&, int, char32_t typed) {
        return IsMarkOrPictograph(typed) ? U'\0' : typed;
    };
    InputField->OnSubmit.Add(this, [this](const std::string&) { OnClickOk(); });
    TxtOk->SetText(PopupData.BtnOkText());
    TxtMsg->SetText(PopupData.Msg);
    m_SubText->SetText(Format(TextData::GetText(TextCategory::Common, 221), ShortestName, LongestName));
    if (PopupData.HasHash("PlaceholderText"))
        InputField->Placeholder().SetText(PopupData.GetHash<std::string>("PlaceholderText"));
    InputField->Focus();
}

bool PopupInputNickName::CheckDeviceBack() {
    OnClickNo();
    return false;
}

void PopupInputNickName::OnClickOk() {
    if (TextData::checkNickStr(InputField->GetText(), ShortestName, LongestName))
        SendPopupResult(PopupResult::Ok, InputField->GetText());
}

} // namespace game
