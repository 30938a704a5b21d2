#include "core/Main.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/resources/Resources.h"
#include "market/UIMarket.h"
#include "server/LocalServer.h"
#include "ships/Shipyard.h"
#include "story/StoryAssetData.h"
#include "story/StoryManager.h"
#include "story/UIStoryTalk.h"
#include "tests/support/BakedStory.h"
#include "tests/support/GameTest.h"
#include "town/Building.h"
#include "town/BuildingManager.h"
#include "town/market/UIMarketContentBuilding.h"
#include "town/panel/UIBuildingState.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

/// The first tutorial's story as the game would ship it: a line, then the bit that records it, with the interface
/// locked in between.
struct StoryJourney : GameTest {
    StoryJourney() { Newcomer = true; }

    void GiveFirstStory() {
        const std::vector<StoryStep> steps{
            {STORYKIND::UNIT_TALK_BOX, 1, 0, 0, "Nina: Welcome to the lagoon!"},
            {STORYKIND::BTN_ALL_LOCK},
            {STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::SET_TUTO_BIT), 1},
            {STORYKIND::BTN_ALL_UNLOCK},
        };
        Resources::Get().AddText(StoryAssetData::AssetPath("FIRST_MEMBER_JOIN_1"), BakedStory(steps));
    }
    static StoryManager& Story() { return StoryManager::instance(); }
    static bool FirstDone() { return Story().Chk_BoolTutoBit(1); }
};

TEST_F(StoryJourney, AQuitStoryStartsAgainAndARefusedBitEndsItWithTheInterfaceFree) {
    Start();
    GiveFirstStory();
    EnterTown("Marco", true);
    Play().Until([] { return Story().isPlay() && Story().TalkBox(); }, "the first story");

    // Quit in the middle: the story comes back at the next start, for its bit is not set.
    Quit();
    Start();
    GiveFirstStory();
    Refuse("User/SetTutoBit", 1);
    EnterTown("Marco", true);
    Play().Until([] { return Story().isPlay() && Story().TalkBox(); }, "the first story again");
    Play().Tap("TapCatcher");
    Play().Tap("TapCatcher");
    Play().Settle();
    EXPECT_FALSE(Story().isPlay());
    EXPECT_FALSE(FirstDone());
    Play().Tap("BtnOk");
    EXPECT_TRUE(Play().Sees("BtnStorage"));
    Play().Tap("BtnStorage");
    Play().Back();

    Quit();
    Start();
    GiveFirstStory();
    EnterTown("Marco", true);
    Play().Until([] { return Story().isPlay() && Story().TalkBox(); }, "the first story once more");
    Play().Tap("TapCatcher");
    Play().Tap("TapCatcher");
    Play().Settle();
    EXPECT_FALSE(Story().isPlay());
    EXPECT_TRUE(FirstDone());
}

TEST_F(StoryJourney, EachBuildingThatAStoryAsksForTakesItsTapInTurn) {
    // A player past the tutorial, over whose town only this story plays.
    Newcomer = false;
    EnterTown();
    const auto decoration = [](int key) { return &BuildingManager::Instance().GetBuilding(key)->GetNode(); };
    const auto touch = [](int key) {
        return StoryStep{STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::BUILDING_TOUCH), key};
    };
    Resources::Get().AddText(StoryAssetData::AssetPath("TAPS"),
                             BakedStory({touch(3001), touch(3002), {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 30}}));
    Story().StartStory(STORY_START_POINT::NONE, "TAPS");
    EXPECT_EQ(Story().SelectBuilding.Get(), decoration(3001));
    Play().Tap(*decoration(3002));
    EXPECT_EQ(Story().SubIdx, 0) << "another building does not count";
    Play().Tap(*decoration(3001));
    EXPECT_EQ(Story().SubIdx, 1);
    EXPECT_EQ(Story().SelectBuilding.Get(), decoration(3002));
    Play().Tap(*decoration(3002));
    EXPECT_EQ(Story().SubIdx, 2);
    Story().StopStory();
}

TEST_F(StoryJourney, APopupOverTheTownIsAnsweredBeforeTheBuildingThatAStoryAsksFor) {
    Newcomer = false;
    EnterTown();
    const Node& decoration = BuildingManager::Instance().GetBuilding(3001)->GetNode();
    // Such as an errand's reward, which comes over whatever plays; the story's lock does not take its button.
    PopupNormal::Tell("The tide has turned.");
    Resources::Get().AddText(StoryAssetData::AssetPath("COVERED"),
                             BakedStory({{STORYKIND::BTN_ALL_LOCK},
                                         {STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::BUILDING_TOUCH), 3001},
                                         {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 1},
                                         {STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::TOUCH_SHIPYARD)},
                                         {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 30}}));
    Story().StartStory(STORY_START_POINT::NONE, "COVERED");
    ASSERT_EQ(Story().SubIdx, 1);
    Play().Tap("PopupNormal/BtnOk");
    EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 0);
    Play().Tap(decoration);
    ASSERT_EQ(Story().SubIdx, 2);

    // The same over the shipyard, for a popup that came during the pause before, with the decoration's panel put away.
    UIManager::Instance().BuildingState->SetActive(false);
    PopupNormal::Tell("The tide has turned again.");
    Play().Until([] { return Story().SubIdx == 3; }, "the shipyard's step");
    Play().Tap("PopupNormal/BtnOk");
    EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 0);
    Play().Tap(BuildingManager::Instance().Shipyard->GetNode());
    EXPECT_EQ(Story().SubIdx, 4);
    Story().StopStory();
}

TEST_F(StoryJourney, AStoryFindsTheFirstCardOfAListThatThePlayerHadScrolled) {
    Newcomer = false;
    EnterTown();
    UIMarket::GoTo(MarketTab::Buildings);
    const UIMarketContentBuilding& page = *UIMarket::Instance()->GetNode().GetInChildren<UIMarketContentBuilding>();
    const Vec2 middle = drive::AimAt("PageBuildings/ScrollRectMarket").Point.value();
    for (int strokes = 0; strokes < 3; ++strokes)
        Play().Drag(middle + Vec2(500, 0), middle - Vec2(500, 0));
    Play().Wait(1);
    ASSERT_LT(page.ScrollRectMarket->Content().AnchoredPosition().x, -1000) << "the list is not scrolled";
    Play().Tap("TabDecos");

    // As the first building's story does, over a market that stands open.
    const auto tap = [](const char* target) { return StoryStep{STORYKIND::TUTO_BTN, 0, 0, 0, target}; };
    Resources::Get().AddText(
        StoryAssetData::AssetPath("CARDS"),
        BakedStory(
            {tap("TabBuildings"), tap("UIMarketBuildingListItem0"), {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 30}}));
    Story().StartStory(STORY_START_POINT::NONE, "CARDS");
    Play().Tap("TabBuildings");
    ASSERT_EQ(Story().SubIdx, 1);
    // The list's bar is locked with the list: a tap on it would slide the card away from the hand.
    Play().Tap("PageBuildings/ScrollRectMarket/Scrollbar");
    const drive::Aim card = drive::AimAt("UIMarketBuildingListItem0");
    ASSERT_TRUE(card.Point) << card.Obstacle;
    EXPECT_EQ(card.Found->Get<UIMarketListItem>()->BuildingBaseData, page.marketDataList.at(0));
    Play().Tap("UIMarketBuildingListItem0");
    EXPECT_EQ(Story().SubIdx, 2);
    Story().StopStory();
}

TEST_F(StoryJourney, ATimeOutOrARestartDropsTheStoryThatWouldFollow) {
    // A player past the tutorial, over whose town only these stories play.
    Newcomer = false;
    EnterTown();
    // A story that queues another, then locks the interface and records a tutorial.
    const auto lead = [] {
        Resources::Get().AddText(
            StoryAssetData::AssetPath("LEADS"),
            BakedStory({{STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::TUTO_START_IDX), 0, 0, "FOLLOWS"},
                        {STORYKIND::BTN_ALL_LOCK},
                        {STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::SET_TUTO_BIT), 20},
                        {STORYKIND::BTN_ALL_UNLOCK}}));
        Resources::Get().AddText(StoryAssetData::AssetPath("FOLLOWS"),
                                 BakedStory({{STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 30}}));
        Story().StartStory(STORY_START_POINT::NONE, "LEADS");
    };
    const auto interfaceIsFree = [] {
        // Every button that the story locked is given back, and touches reach them.
        return EventSystem::Current() && EventSystem::Current()->Enabled() &&
               drive::AimAt("BtnStorage").Found->Get<Button>()->Interactable();
    };

    // The record's connection fails: the retry popup comes, and no story plays over it or after it.
    Cut("User/SetTutoBit");
    lead();
    Play().Until("PopupNormal/BtnYes");
    EXPECT_FALSE(Story().isPlay()) << Story().StoryKey();
    EXPECT_TRUE(EventSystem::Current()->Enabled());
    Play().Tap("PopupNormal/BtnYes");
    Play().Settle();
    Play().Wait(1);
    EXPECT_FALSE(Story().isPlay()) << Story().StoryKey();
    EXPECT_TRUE(Story().Chk_BoolTutoBit(20)) << "the retried command still records it";
    EXPECT_TRUE(interfaceIsFree());

    // The record's reply is garbled: its popup restarts the game, and the title comes without a story.
    Server().FilterReplies([garbled = true](const std::string& command, std::string& reply) mutable {
        if (command == "User/SetTutoBit" && std::exchange(garbled, false))
            reply = "<html>";
    });
    lead();
    Play().Until("PopupNormal/BtnOk");
    Play().Tap("PopupNormal/BtnOk");
    UntilState(MainState::Title);
    Play().Wait(1);
    EXPECT_FALSE(Story().isPlay()) << Story().StoryKey();
    EXPECT_TRUE(EventSystem::Current()->Enabled());
}

} // namespace
} // namespace game
