/*
 * Opens popups by class name, but only after the component registry has proved able to make one.
 */
#include "shell/hud/LaterScreens.h"

#include "core/TextData.h"
#include "ui/PopupManager.h"
#include "ui/ToastMsgManager.h"

namespace game {

bool CheckOpenYet(std::string_view className) {
    // Only the null test matters here; the component made is not used.
    const bool exists = ComponentRegistry::Make(className) != nullptr;
    if (!exists)
        ToastMsgManager::Instance().AddMsg(TextData::GetText(TextCategory::Common, 940));
    return exists;
}

void OpenLaterPopup(std::string_view name, PopupData popupData) {
    if (CheckOpenYet(name))
        PopupManager::Instance().Open(name, std::move(popupData));
}

} // namespace game
