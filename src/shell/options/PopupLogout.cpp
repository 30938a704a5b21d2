/*
 * Wires the sign-out question so that only the Yes button confirms: the close button, the No
 * button and the device's back key all end in the same refusal.
 */
#include "shell/options/PopupLogout.h"

#include "shell/PlatformManager.h"

namespace game {

REGISTER_COMPONENT(PopupLogout);

void PopupLogout::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickNo(); });
    BtnNo->AddOnPointClick([this] { OnClickNo(); });
    BtnYes->AddOnPointClick([this] { OnClickYes(); });
    TxtNo->SetText(PopupData.BtnNoText());
    TxtWarning->GetNode().SetActive(PlatformManager::Instance().LastChannel() == LgnChnID::Guest);
}

bool PopupLogout::CheckDeviceBack() {
    OnClickNo();
    return false;
}

} // namespace game
