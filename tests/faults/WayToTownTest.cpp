#include "core/Main.h"
#include "story/StoryManager.h"
#include "tests/faults/RichTown.h"

namespace game {
namespace {

class WayToTown : public RichTown {};

/// The rounds come back to the town from wherever play has left them, as a player would.
TEST_F(WayToTown, LeadsThroughAStoryThatPointsAtATabAndOutOfABattle) {
    Found();
    // The land's story waits for its tab, a target smaller than the hand's picture.
    StoryManager::instance().StartStory(STORY_START_POINT::FIRST_MEMBER_JOIN, "FIRST_MEMBER_JOIN_16");
    for (int steps = 0; StoryManager::instance().isPlay(); ++steps) {
        ASSERT_LT(steps, 300) << "the story holds";
        StepTowardsTown();
    }
    FindWayToTown();

    // The caravel has met its pirates, whose battle only ends in a fight or a flight.
    Play().Until("BtnPirateAppearance");
    Play().Tap("BtnPirateAppearance");
    Play().Until("BtnBattleStart");
    ASSERT_EQ(Main::Instance().State, MainState::Battle);
    FindWayToTown();
}

} // namespace
} // namespace game
