#include "shell/hud/UIHud.h"

#include "core/TextData.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

REGISTER_COMPONENT(UIHud);

bool UIHud::CheckDeviceBack() {
    const PopupData question(PopupType::Two, TextData::GetText(TextCategory::Popup, 5), PopUpResult);
    PopupManager::Instance().Open<PopupNormal>(question, PopupUI::AppQuit);
    return false;
}

} // namespace game
