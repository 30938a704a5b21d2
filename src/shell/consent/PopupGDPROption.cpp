/*
 * Reopens the consent for review, sharing the explanation page with PopupGDPR. Agreeing writes
 * nothing here, while refusing closes this popup and opens PopupGDPRAppQuit.
 */
#include "shell/consent/PopupGDPROption.h"

#include "shell/consent/PopupGDPR.h"
#include "shell/consent/PopupGDPRAppQuit.h"

namespace game {

REGISTER_COMPONENT(PopupGDPROption);

void PopupGDPROption::Open() {
    PopupBase::Open();
    BtnAgree->AddOnPointClick([this] { OnClickOk(); });
    BtnLearnMore->AddOnPointClick(PopupGDPR::OnClickLearnMore);
    BtnDisAgree->AddOnPointClick([this] {
        Close();
        PopupManager::Instance().Open<PopupGDPRAppQuit>(game::PopupData(""));
    });
}

} // namespace game
