#pragma once

#include "core/Singleton.h"

namespace game {

/// Plays scripted stories over the other screens.
// TODO(story): only what others call is declared, and it does nothing yet.
class StoryManager : public Singleton<StoryManager> {
public:
    static StoryManager& instance() { return Instance(); }

    bool isPlay() const { return false; }
    /// Whether the features behind that tutorial are open; if not, a popup says so.
    bool Chk_QuestClear(int /*idx*/) { return true; }
    void EndStory() {}
    void next_BUILDING_TOUCH() {}

    /// The building that the current step waits for.
    Handle<Node> SelectBuilding;
};

} // namespace game
