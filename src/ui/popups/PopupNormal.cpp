/*
 * Serves messages and questions with one popup: Tell and Ask differ only in the type they pass,
 * and Open wires the buttons and fills in the texts.
 */
#include "ui/popups/PopupNormal.h"

#include "base/Strings.h"

namespace game {

REGISTER_COMPONENT(PopupNormal);

void PopupNormal::Tell(std::string msg, PopupResultDel answered) {
    PopupManager::Instance().Open<PopupNormal>({PopupType::One, std::move(msg), std::move(answered)});
}

void PopupNormal::Ask(std::string msg, PopupResultDel answered) {
    PopupManager::Instance().Open<PopupNormal>({PopupType::Two, std::move(msg), std::move(answered)});
}

void PopupNormal::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { Close(); });
    SetUpAnswers(*BtnOk, *BtnYes, *BtnNo);
    TxtTitle->SetText(PopupData.Title);
    // A backslash and an n written as two characters become a line break.
    TxtMsg->SetText(ReplaceAll(PopupData.Msg, "\\n", "\n"));
}

} // namespace game
