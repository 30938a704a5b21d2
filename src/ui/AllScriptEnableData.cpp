/*
 * Gathers the three interface roots and drops those that are null, so callers can dereference each
 * entry without a check.
 */
#include "ui/AllScriptEnableData.h"

#include "town/WorldUIManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace game {

std::vector<Node*> InterfaceRoots() {
    std::vector<Node*> roots{WorldUIManager::Instance().UiRectTr, UIManager::Instance().UiRectTr,
                             PopupManager::Instance().popupRectTr};
    std::erase(roots, nullptr);
    return roots;
}

} // namespace game
