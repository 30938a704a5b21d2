#pragma once

#include "core/Singleton.h"

namespace game {

enum class STORY_START_POINT { NONE, FIRST_MEMBER_JOIN };

/// Plays scripted stories over the other screens.
// TODO(story): only what others call is declared, and it does nothing yet.
class StoryManager : public Singleton<StoryManager> {
public:
    static StoryManager& instance() { return Instance(); }

    bool isPlay() const { return false; }
    /// Whether the features behind that tutorial are open; if not, a popup says so.
    bool Chk_QuestClear(int /*idx*/) { return true; }
    /// Whether that step of the tutorial is passed; the stand-in answers as for a player past the sixth.
    bool Chk_BoolTutoBit(int idx) const { return idx <= 6; }
    void StartStory(STORY_START_POINT /*point*/, const std::string& /*key*/) {}
    /// Starts that tutorial, unless it was passed.
    void Chk_TutoBit(int /*idx*/) {}
    /// Whether a tutorial story waits to be played.
    bool check_StoryWaiting() const { return false; }
    void EndStory() {}
    void next_BUILDING_TOUCH() {}
    /// Whether the story drops a tap on that building, or on a collider with that tag.
    bool chk_SelectBUilding(const Node& /*building*/) { return false; }
    bool chk_SelectBUilding(std::string_view /*tag*/) { return false; }
    /// Whether the town may be touched anywhere: no story plays, or it waits for a decoration to be moved.
    bool IsMoveTutoPlay() const { return true; }

    /// The building that the current step waits for.
    Handle<Node> SelectBuilding;
    /// The current step.
    struct {
        int CallFuncdata_1 = 0;
    } subData;
    /// Touches on the town leave the building panel open.
    bool BuildStateLock = false;
};

} // namespace game
