#include "core/Main.h"
#include "data/UserDataManager.h"
#include "engine/resources/Resources.h"
#include "market/UIMarket.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "story/StoryAssetData.h"
#include "story/StoryManager.h"
#include "story/UIStoryTalk.h"
#include "tests/faults/RichTown.h"
#include "tests/support/BakedStory.h"
#include "tests/support/Driver.h"

namespace game {
namespace {

class WayToTown : public RichTown {
protected:
    /// Starts a story and plays it as it shows the way, tapping where it points, up to its step of that function.
    void PlayStoryUpTo(std::string_view key, STORY_FUNC function) {
        StoryManager& story = StoryManager::instance();
        story.StartStory(STORY_START_POINT::FIRST_MEMBER_JOIN, key);
        for (int steps = 0; story.isPlay() && !story.subData()->IsFunction(function); ++steps) {
            ASSERT_LT(steps, 300) << "the story holds";
            TapWhereTheStoryPoints();
        }
        ASSERT_TRUE(story.isPlay());
    }
    void TapWhereTheStoryPoints() {
        if (const auto pointed = WhereTheStoryPoints())
            player_.TapAt(Play(), *pointed);
        player_.Pass(Play(), 5);
    }
};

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

/// A story's talk covers the town until it is read to its end.
TEST_F(WayToTown, ReadsAStorysTalkToItsEnd) {
    Found();
    const std::vector<StoryStep> talk{{STORYKIND::UNIT_TALK_BOX, 1, 0, 0, "Nina: The tide is in."},
                                      {STORYKIND::UNIT_TALK_BOX, 1, 0, 0, "Nina: Off you go."}};
    Resources::Get().AddText(StoryAssetData::AssetPath("HARBOUR_TALK"), BakedStory(talk));
    StoryManager& story = StoryManager::instance();
    story.StartStory(STORY_START_POINT::NONE, "HARBOUR_TALK");
    Play().Until([&] { return story.TalkBox() && story.TalkBox()->GetNode().ActiveInHierarchy(); }, "the talk");
    EXPECT_FALSE(IsInOpenTown());

    FindWayToTown();
    EXPECT_FALSE(story.isPlay());
}

/// A story that starts while a popup offers the market, answered yes, locks the market's buttons with the rest, and
/// then waits for the hut or the HUD's button under it: the player is given the buttons back.
TEST_F(WayToTown, LeadsOutOfAMarketThatOpenedOverAStoryOfTheTown) {
    Found();
    for (const char* story : {"FIRST_MEMBER_JOIN_3", "FIRST_MEMBER_JOIN_13"}) {
        SCOPED_TRACE(story);
        UserDataManager::Instance().CheckUserGoods(GoodsType::Dia, 1'000'000'000);
        StoryManager::instance().StartStory(STORY_START_POINT::FIRST_MEMBER_JOIN, story);
        Play().Tap("BtnYes");
        Play().Until([] { return UIMarket::Instance() != nullptr; }, "the market");
        FindWayToTown();
        EXPECT_FALSE(StoryManager::instance().isPlay());
    }
}

/// The sale's story waits for its count popup to be dragged to the whole catch, and the player may close that popup
/// instead, whose button the story has switched off: the story ends after a while and gives the town back.
TEST_F(WayToTown, LeadsOutOfASaleWhoseCountPopupWasClosed) {
    Found();
    ASSERT_NO_FATAL_FAILURE(PlayStoryUpTo("FIRST_MEMBER_JOIN_4", STORY_FUNC::SHIP_ITEM_CNT_DRAG));
    Play().Tap("PopupItemCnt/BtnNo");
    FindWayToTown();
    EXPECT_FALSE(StoryManager::instance().isPlay());
}

/// The cargo's story waits for goods to be dragged into the hold, and a storage that holds none leaves nothing to drag:
/// the story ends after a while and gives the town back.
TEST_F(WayToTown, LeadsOutOfACargoStepWithNothingToLoad) {
    Found();
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        std::vector<int> held;
        for (const server::Count& product : call.Player.Products.All())
            held.push_back(product.Idx);
        for (const int product : held)
            call.Player.Products.Remove(product);
        call.Player.Cargo.Put(1).Hold = {};
    });
    Relaunch();
    ASSERT_NO_FATAL_FAILURE(PlayStoryUpTo("FIRST_MEMBER_JOIN_7", STORY_FUNC::SHIP_ITEM_DRAG));
    FindWayToTown();
    EXPECT_FALSE(StoryManager::instance().isPlay());
}

/// A story that waits for a tap on a building points at it even after the window changed its shape under the hand.
TEST_F(WayToTown, PointsAtTheBuildingOfAStoryAfterTheWindowChanged) {
    Found();
    ASSERT_NO_FATAL_FAILURE(PlayStoryUpTo("FIRST_MEMBER_JOIN_3", STORY_FUNC::BUILDING_TOUCH));
    const int step = StoryManager::instance().SubIdx;
    Play().Resize(2056, 296);
    Play().Wait(0.5);
    ASSERT_TRUE(WhereTheStoryPoints()) << "the hand shows";
    TapWhereTheStoryPoints();
    EXPECT_GT(StoryManager::instance().SubIdx, step) << "the tap where the hand points reached the building";
}

} // namespace
} // namespace game
