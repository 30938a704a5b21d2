/*
 * Closes the popups if a story is playing, and otherwise does nothing.
 */
#include "quests/UIAttendanceBase.h"

#include "story/StoryManager.h"
#include "ui/PopupManager.h"

namespace game {

void ClearPopupsOverStory() {
    if (StoryManager::instance().isPlay())
        PopupManager::Instance().CloseAll();
}

} // namespace game
