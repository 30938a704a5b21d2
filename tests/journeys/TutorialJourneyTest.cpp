#include "base/Json.h"
#include "base/Strings.h"
#include "data/UserDataManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "quests/UIQuestListItem.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "server/town/Placement.h"
#include "shell/hud/UIHud.h"
#include "ships/Port.h"
#include "ships/ShipManager.h"
#include "ships/Shipyard.h"
#include "social/UIPeerage.h"
#include "story/StoryManager.h"
#include "story/TutoTouchAni.h"
#include "story/UIStoryTalk.h"
#include "tests/support/GameTest.h"
#include "town/BuildingManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

/// The five languages, by the locale that chooses each; in Korea the title asks for consents first.
constexpr std::array Locales{"en_US", "ko_US", "ja_JP", "zh_CN", "zh_TW"};
constexpr int Sardines = 1101, FirstDecoration = 3011;

/// A newcomer who follows the stories with the mouse alone: taps on to read the next line, and taps or drags where the
/// hand points.
class TutorialJourney : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    TutorialJourney() {
        Options.Settings.Locale = GetParam();
        Newcomer = true;
    }

    static StoryManager& Story() { return StoryManager::instance(); }
    static bool Passed(int tutorial) { return Story().Chk_BoolTutoBit(tutorial); }
    static std::string Playing() { return Story().isPlay() ? Story().StoryKey() : ""; }
    static std::string Key(int tutorial) { return Format("FIRST_MEMBER_JOIN_{0}", tutorial); }

    /// Changes the player's records on the server, and starts the town again to load them.
    void Edit(const std::function<void(server::Call&)>& change) {
        Server().WithPlayer(UserDataManager::Instance().UserID, change);
        EnterTown("Marco", true);
        PutAwayWhatOpens();
    }
    /// Puts away the calendars, news, offers, level-ups and paid errands that a start brings, until a story plays or
    /// nothing more comes.
    void PutAwayWhatOpens() {
        for (int quiet = 0; quiet < 3 && !Story().isPlay();) {
            Play().Settle();
            Play().Wait(0.5);
            const auto shown =
                std::ranges::find_if(OpeningAnswers, [](const char* answer) { return Driver::Sees(answer); });
            if (shown == OpeningAnswers.end()) {
                ++quiet;
                continue;
            }
            quiet = 0;
            Play().Tap(*shown);
        }
    }
    static constexpr std::array OpeningAnswers{"PopupUserLevelUp/BtnClose", "PopupQuestResult/BtnOk",
                                               "UIAttendanceCheck/BtnOk",   "UIEvAttendanceCheck/BtnOk",
                                               "UIImgNotice/BtnClose",      "PopupPackageShop/BtnClose"};
    static void OpenQuest(server::Call& call, int table) {
        server::QuestRecord& quest = call.Player.Quests.Put(table);
        quest.TableIdx = table;
        quest.State = server::QuestState::InProgress;
        quest.Cnt = 0;
    }
    /// A new player whose town has been taught as far as the harbour.
    void EnterTaught(const std::function<void(server::Call&)>& more = {}) {
        EnterTown();
        Edit([&](server::Call& call) {
            call.Player.Goods.Set(server::GoodsType::TutoBit, TaughtTown);
            if (more)
                more(call);
        });
    }

    /// Plays on until the story has recorded that tutorial and no story plays any more.
    void Follow(int tutorial) {
        for (int moves = 0; Story().isPlay() || !Passed(tutorial); ++moves) {
            ASSERT_TRUE(Story().isPlay()) << "the stories ended before tutorial " << tutorial << " was recorded";
            ASSERT_LT(moves, 400) << Playing() << " is stuck on its step " << Story().SubIdx;
            Move();
            if (HasFatalFailure())
                return;
        }
        Play().Wait(0.5);
    }

    /// Plays until that story starts.
    void FollowInto(const std::string& key) {
        for (int moves = 0; Playing() != key; ++moves) {
            ASSERT_TRUE(Story().isPlay()) << key << " did not start";
            ASSERT_LT(moves, 400) << Playing() << " is stuck on its step " << Story().SubIdx;
            Move();
            if (HasFatalFailure())
                return;
        }
    }

    /// Plays until the story comes to a step of that function.
    void FollowTo(STORY_FUNC function) {
        FollowUntil([function] { return Story().subData() && Story().subData()->IsFunction(function); }, "the step");
    }

    /// Plays until that holds while the story plays.
    void FollowUntil(const std::function<bool()>& holds, const std::string& what) {
        for (int moves = 0; !Story().isPlay() || !holds(); ++moves) {
            ASSERT_TRUE(Story().isPlay()) << "the story ended before " << what;
            ASSERT_LT(moves, 400) << Playing() << " is stuck on its step " << Story().SubIdx;
            Move();
            if (HasFatalFailure())
                return;
        }
    }

    /// One move of the player's, or a moment's patience while the story shows something.
    void Move() {
        Play().Settle();
        const StorySubData* step = Story().subData();
        if (const UIStoryTalk* talk = Story().TalkBox(); talk && talk->GetNode().ActiveInHierarchy()) {
            // The first tap shows the whole line, the second goes on.
            if (talk->IsComplete()) {
                const std::string shown = Driver::TextOf("UIStoryTalk/TxtMsg");
                EXPECT_TRUE(IsALineOfTheLanguage(shown)) << shown;
            }
            return Play().Tap(Vec2(Screen::Get().Size()) / 2.0f);
        }
        if (!step || step->kind() == STORYKIND::DELAY_TIME)
            return Play().Wait(0.1);
        // The story waits for the player to read and put away the popups that its work brought.
        if (step->IsFunction(STORY_FUNC::POPUP_ALL_CLOSE_CHK)) {
            for (const char* answer : {"PopupQuestResult/BtnOk", "PopupNormal/BtnOk", "PopupUserLevelUp/BtnClose"})
                if (Driver::Sees(answer))
                    return Play().Tap(answer);
        }
        if (step->kind() == STORYKIND::TUTO_BTN)
            return TapWhereTheHandPoints(*step);
        switch (step->kind() == STORYKIND::FUNCTION_CALL ? step->CallFuncIdx() : STORY_FUNC::NONE) {
        case STORY_FUNC::BUILDING_TOUCH:
            Play().Wait(0.4);
            return Play().Tap(TownName(step->CallFuncdata_1()));
        case STORY_FUNC::TOUCH_SHIPYARD:
            Play().Wait(0.5);
            return Play().Tap(BuildingManager::Instance().Shipyard->GetNode());
        case STORY_FUNC::TOUCH_PORT:
            Play().Wait(0.5);
            return Play().Tap(ShipManager::Instance().GetPortObjects().at(0)->GetNode());
        case STORY_FUNC::SHIP_ITEM_DRAG:
            Play().Wait(0.5);
            return Play().Drag(Format("item_{0}", Sardines), "ScrollBottom");
        case STORY_FUNC::DECO_MOVE:
            return MoveTheDecoration();
        case STORY_FUNC::SHIP_ITEM_CNT_DRAG: {
            // The slider's knob, from its middle to past its right end.
            Play().Wait(0.5);
            const Vec2 middle = drive::AimAt("SliderCnt").Point.value();
            const float half = drive::AimAt("SliderCnt").Found->WorldRect().Width / 2;
            return Play().Drag(middle, middle + Vec2(half + 40, 0));
        }
        default:
            return Play().Wait(0.1);
        }
    }

    /// Whether the line is one of the stories' lines in the language of the game.
    bool IsALineOfTheLanguage(const std::string& shown) const {
        for (int tutorial = 1; tutorial <= 16; ++tutorial) {
            const auto table =
                Resources::Get().LoadText(Format("StoryData/StoryTextData/{0}/{1}.json", Language(), Key(tutorial)));
            for (const auto& [key, line] : table ? Json::Parse(*table).value().Members() : JsonMap())
                if (const std::string* text = line.IfText(); text && WithoutSpaces(*text) == WithoutSpaces(shown))
                    return true;
        }
        return false;
    }
    std::string Language() const {
        std::string language = base::ToLower(std::string_view(GetParam()).substr(0, 5));
        return language.starts_with("zh") ? language : language.substr(0, 2);
    }
    static std::string WithoutSpaces(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    /// Taps the step's object where the hand rests over it: a hand that points elsewhere leaves the story waiting.
    void TapWhereTheHandPoints(const StorySubData& step) {
        Play().Wait(0.5);
        ASSERT_TRUE(Driver::Sees(step.Text)) << Playing() << " points at " << step.Text << ", which is not to be seen";
        const TutoTouchAni* hand = Story().Hand();
        ASSERT_TRUE(hand && hand->GetNode().ActiveInHierarchy()) << "no hand over " << step.Text;
        const Node& target = *drive::AimAt(step.Text).Found;
        const Rect over = target.WorldRect();
        const Vec2 at(hand->GetNode().Position());
        EXPECT_TRUE(over.Contains(at)) << "the hand at " << at.x << ", " << at.y << " is not over " << step.Text
                                       << " at " << over.X << ", " << over.Y << " to " << over.Max().x << ", "
                                       << over.Max().y;
        ExpectTheWholeHand(step.Text);
        // However the window is shaped, the hand follows its object and stays whole; English tries them all.
        if (Language() == "en") {
            const Vec2 size = Screen::Get().Size();
            for (const auto& [width, height] : {std::pair{2100, 900}, {1200, 900}, {1600, 900}}) {
                Play().Resize(width, height);
                Play().Wait(0.4);
                ExpectTheWholeHand(Format("{0} in {1} x {2}", step.Text, width, height));
            }
            Play().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
            Play().Wait(0.4);
        }
        Play().Tap(step.Text);
    }
    void ExpectTheWholeHand(const std::string& where) {
        const Rect window = Rect::Between(Vec2(-1), Screen::Get().Size() + 1.0f);
        const Rect hand = Story().Hand()->ScaleObject->WorldRect();
        EXPECT_EQ(window.Union(hand), window) << "the hand over " << where << " leaves the window";
    }

    /// The name of a town building's picture, by the building's key.
    static std::string TownName(int key) {
        const int type = key / 1000;
        return Format("{0}_{1}", type == 2 ? "build" : type == 3 ? "deco" : "etc", key);
    }

    /// Lifts the first bought decoration with a long press, and sets it down a few cells away.
    void MoveTheDecoration() {
        const Vec2 grip = drive::AimAt(TownName(FirstDecoration)).Point.value();
        Play().Press(grip);
        Play().Wait(1);
        Play().MoveTo(grip + Vec2(-60, 30));
        Play().MoveTo(grip + Vec2(-120, 60));
        Play().Release();
    }

    /// Gains the level that the experience lacks one point of, by a run of the hut, and puts away its popup and the
    /// errands' that come with it; the errands that the start paid may have brought it already.
    void RiseByAHarvest() {
        if (Story().isPlay())
            return;
        Play().Tap("build_2001");
        Play().Wait(32);
        Play().Tap("BtnProduct");
        PutAwayWhatOpens();
    }

    void CloseTheQuests() {
        Play().Until("UIQuest/BtnClose1");
        Play().Tap("UIQuest/BtnClose1");
    }

    /// Reads a little of the story, quits, and after the next start does again what started it: the story, whose
    /// tutorial is not recorded yet, starts over.
    void LeaveAndComeBack(int tutorial, const std::function<void()>& startAgain = {}) {
        for (int moves = 0; moves < 4 && Playing() == Key(tutorial); ++moves)
            Move();
        ASSERT_EQ(Playing(), Key(tutorial));
        ASSERT_FALSE(Passed(tutorial));
        Quit();
        EnterTown("Marco", true);
        PutAwayWhatOpens();
        if (startAgain) {
            ASSERT_FALSE(Story().isPlay());
            startAgain();
        }
        ASSERT_EQ(Playing(), Key(tutorial)) << "after a quit midway";
    }
    void LeaveAndComeBackByTheQuests(int tutorial) {
        LeaveAndComeBack(tutorial, [this] {
            Play().Tap("BtnQuest");
            CloseTheQuests();
        });
    }

    static constexpr std::int64_t LandTaught = 1 << 15;
    static constexpr std::int64_t TaughtTown =
        (1 << 0) | (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 11) | (1 << 12);
    /// The harbour's stories: the first ship, its voyage and the prices.
    static constexpr std::int64_t TaughtHarbour = (1 << 5) | (1 << 6) | (1 << 7);
};

TEST_P(TutorialJourney, ANewcomerIsLedFromResearchToTheFirstBuildingItsHarvestItsSaleADecorationAndTheQuests) {
    EnterTown("Marco", true);
    ASSERT_EQ(Playing(), Key(1));
    // Each of these stories leads into the next; the sale's sells the whole catch.
    FollowInto(Key(3));
    EXPECT_FALSE(UIManager::Instance().Hud->activeMenu) << "the menu lies open over the town";
    FollowInto(Key(12));
    const ItemDataPtr sardines = UserDataManager::Instance().GetUserItem(Sardines);
    EXPECT_TRUE(!sardines || sardines->Cnt == 0) << sardines->Cnt << " sardines are left";
    Follow(13);
    for (const int tutorial : {1, 2, 3, 4, 12, 13})
        EXPECT_TRUE(Passed(tutorial)) << tutorial;
    // Each button that the hand points at acts once: one research, one hut.
    EXPECT_EQ(UserDataManager::Instance().GetUserBuildTreeTypePoint(ProductType::Basic), 1);
    EXPECT_EQ(BuildingManager::Instance().GetBuildCntAll(ItemType::Builds, 1001), 1);
    EXPECT_TRUE(BuildingManager::Instance().BuildingDic.contains(FirstDecoration));
}

TEST_P(TutorialJourney, TheHarbourTheFirstShipItsCargoAndVoyageThePricesAndAFriendsTown) {
    EnterTaught([](server::Call& call) { OpenQuest(call, 5); });
    EXPECT_FALSE(Story().isPlay());
    Play().Tap("BtnQuest");
    CloseTheQuests();
    ASSERT_EQ(Playing(), Key(6));
    LeaveAndComeBackByTheQuests(6);
    Follow(6);
    ASSERT_EQ(ShipManager::Instance().ShipDataDic.size(), 1u);

    Edit([](server::Call& call) {
        OpenQuest(call, 6);
        call.Player.Products.Set(Sardines, 10);
    });
    Play().Tap("BtnQuest");
    CloseTheQuests();
    ASSERT_EQ(Playing(), Key(7));
    LeaveAndComeBackByTheQuests(7);
    Follow(7);
    EXPECT_EQ(ShipManager::Instance().ShipDataDic.begin()->second->TimeKind, TimeKind::InProgress) << "she sails";

    Edit([](server::Call& call) { OpenQuest(call, 7); });
    Play().Tap("BtnQuest");
    CloseTheQuests();
    ASSERT_EQ(Playing(), Key(8));
    LeaveAndComeBackByTheQuests(8);
    Follow(8);

    Edit([](server::Call& call) { OpenQuest(call, 8); });
    Play().Tap("BtnQuest");
    CloseTheQuests();
    ASSERT_EQ(Playing(), Key(9));
    LeaveAndComeBackByTheQuests(9);
    FollowUntil([] { return !UserDataManager::Instance().UserMode && !UIManager::Instance().GetUIBaseNow(); },
                "the friend's town was in sight");
    Follow(9);
    EXPECT_TRUE(UserDataManager::Instance().UserMode) << "back home";
}

/// For what does not depend on the language: played in the first one only.
using TutorialOrder = TutorialJourney;

TEST_P(TutorialOrder, TheFriendsStoryWaitsForTheRewardOfItsErrandSkippedAsTheQuestsClose) {
    EnterTaught([](server::Call& call) {
        call.Player.Goods.Set(server::GoodsType::TutoBit, TaughtTown | TaughtHarbour);
        call.Player.Goods.Set(server::GoodsType::Dia, 50);
        OpenQuest(call, 8);
    });
    ASSERT_FALSE(Story().isPlay());
    Play().Tap("BtnQuest");
    Play().Until("UIQuest/BtnClose1");
    for (UIQuestListItem* row : Scene::Get().Root().GetAllInChildren<UIQuestListItem>()) {
        if (row->GetNode().ActiveInHierarchy() && row->QuestData->QuestTableIdx == 8)
            Play().Tap(row->GetNode());
    }
    // The skip closes the screen, which starts the story of the errand, and then sends the skip.
    Play().Tap("BtnPass");
    ASSERT_EQ(Playing(), Key(9));
    // Every button that the story points at is to be seen: none lies under the skip's reward.
    Follow(9);
    EXPECT_EQ(UserDataManager::Instance().GetUserGoods(GoodsType::Dia)->Cnt, 50 - 3 + 10);
    EXPECT_TRUE(UserDataManager::Instance().UserMode) << "back home";
}

TEST_P(TutorialJourney, TheStoriesOfLevelsFourSevenAndEightAndOfThePeerage) {
    EnterTaught([](server::Call& call) {
        call.Player.Goods.Set(server::GoodsType::UserLevel, 4);
        call.Player.Goods.Set(server::GoodsType::UserExp, 445);
    });
    ASSERT_EQ(Playing(), Key(16));
    LeaveAndComeBack(16);
    Follow(16);

    // A harvest's experience completes level 6, and then level 7.
    for (const auto& [level, experience] : {std::pair(7, 1385), {8, 2175}}) {
        Edit([level, experience](server::Call& call) {
            call.Player.Goods.Set(server::GoodsType::UserLevel, level - 1);
            call.Player.Goods.Set(server::GoodsType::UserExp, experience - 1);
            if (level == 7) {
                server::Place(call, server::ItemType::Builds, 1001, server::LandKind::Tessara, {6, 4});
                call.Player.BuildTree.Set(1001, 1);
            }
            call.Player.Products.Set(1201, 2);
        });
        RiseByAHarvest();
        ASSERT_EQ(Playing(), Key(level == 7 ? 10 : 11));
        Play().Settle();
        EXPECT_TRUE(Passed(level == 7 ? 10 : 11)) << "a story that comes once is recorded first";
        Follow(level == 7 ? 10 : 14);
    }
    EXPECT_EQ(BuildingManager::Instance().UserStorageLevel, 2);

    while (UIManager::Instance().GetUIBaseNow()) {
        Play().Back();
        Play().Settle();
    }
    const auto openThePeerage = [this] {
        if (!Driver::Sees("BtnPeerage"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnPeerage");
        Play().Until([] { return Story().isPlay(); }, "the peerage's story");
    };
    openThePeerage();
    ASSERT_EQ(Playing(), Key(15));
    LeaveAndComeBack(15, openThePeerage);
    // The ladder slides to its far titles, and the story goes on once it is there.
    FollowTo(STORY_FUNC::RANK_UI_SCROLL);
    const int step = Story().SubIdx;
    const Node& ladder = *UISingleton<UIPeerage>::Instance()->GetNode().Find("SliderRanking")->Parent();
    Play().Wait(1.6);
    EXPECT_NEAR(ladder.LocalPosition().x, -1200, 1);
    EXPECT_GT(Story().SubIdx, step);
    Follow(15);
    EXPECT_NEAR(ladder.LocalPosition().x, 0, 1) << "and back to the first";
}

TEST_P(TutorialJourney, AStoryLeftMidwayPicksUpWhereItsTutorialStands) {
    // Before its first step is done, a story starts over.
    EnterTown("Marco", true);
    ASSERT_EQ(Playing(), Key(1));
    Quit();
    EnterTown("Marco", true);
    ASSERT_EQ(Playing(), Key(1));

    // Once the hut stands, the next start counts its story as done and goes on to the harvest.
    FollowInto(Key(2));
    while (!BuildingManager::Instance().GetBuilding(ItemType::Builds, 1) && !HasFatalFailure())
        Move();
    ASSERT_FALSE(Passed(2));
    Quit();
    EnterTown("Marco", true);
    Play().Until([] { return Story().isPlay(); }, "a story");
    EXPECT_TRUE(Passed(2));
    EXPECT_EQ(Playing(), Key(3));
    Follow(4);

    // A story that comes once is kept even when it is left at once.
    Edit([](server::Call& call) {
        call.Player.Goods.Set(server::GoodsType::TutoBit, TaughtTown | LandTaught);
        call.Player.Goods.Set(server::GoodsType::UserLevel, 6);
        call.Player.Goods.Set(server::GoodsType::UserExp, 1384);
        call.Player.Products.Set(1201, 2);
    });
    RiseByAHarvest();
    ASSERT_EQ(Playing(), Key(10));
    Play().Settle();
    Quit();
    EnterTown();
    EXPECT_TRUE(Passed(10));
    EXPECT_FALSE(Story().isPlay());
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialJourney, testing::ValuesIn(Locales));
INSTANTIATE_TEST_SUITE_P(FirstLanguage, TutorialOrder, testing::Values(Locales.front()));

} // namespace
} // namespace game
