/*
 * Leads from the warning to the popup that removes the account, closing itself first; No only
 * closes it.
 */
#include "shell/consent/PopupGDPRAppQuit.h"

#include "shell/consent/PopupGDPRRemoveAccount.h"

namespace game {

REGISTER_COMPONENT(PopupGDPRAppQuit);

void PopupGDPRAppQuit::Open() {
    PopupBase::Open();
    m_NoBtn->AddOnPointClick([this] { Close(); });
    m_YesBtn->AddOnPointClick([this] {
        Close();
        PopupManager::Instance().Open<PopupGDPRRemoveAccount>(game::PopupData(""));
    });
}

} // namespace game
