/*
 * Fills the account name into its text and restarts the client from OnClickOk, which replaces the
 * base popup's handling.
 */
#include "shell/consent/PopupGDPRLeavePop.h"

#include "core/Main.h"

namespace game {

REGISTER_COMPONENT(PopupGDPRLeavePop);

void PopupGDPRLeavePop::Open() {
    m_YourAccountText->SetText(Format(m_sYourAccountForm, PopupData.Msg));
    m_OkBtn->AddOnPointClick([this] { OnClickOk(); });
}

void PopupGDPRLeavePop::OnClickOk() {
    Main::Instance().ApplicationRestart();
}

} // namespace game
