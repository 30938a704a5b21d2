/*
 * Shows the new name with a message, and sends the name back together with the answer.
 */
#include "shell/options/PopupNickChangeConfirm.h"

#include "ui/popups/PopupInputField.h"

namespace game {

REGISTER_COMPONENT(PopupNickChangeConfirm);

void PopupNickChangeConfirm::Open() {
    PopupBase::Open();
    TxtNick->SetText(PopupData.Title);
    TxtMsg->SetText(PopupData.Msg);
    BtnNo->AddOnPointClick([this] { OnClickNo(); });
    BtnCancel->AddOnPointClick([this] { OnClickNo(); });
    BtnYes->AddOnPointClick([this] { OnClickYes(); });
}

// Too wide a name sends no answer at all, so the player can still decline.
void PopupNickChangeConfirm::OnClickYes() {
    if (PopupInputField::CheckWidth(PopupData.Title))
        SendPopupResult(PopupResult::Yes, PopupData.Title);
}

} // namespace game
