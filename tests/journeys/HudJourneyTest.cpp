/*
 * Plays the main town display and what opens from it: the menu, the level-up and reward popups,
 * the news pictures, the review question and a visit to another town. Most steps go through taps
 * and read the texts on screen, while counts of sent commands show that something is asked for
 * once and not again. Time-dependent behaviour is reached by moving the game clock forward. Some
 * states, such as a new level or a host to visit, are put straight into the client's user data, so
 * those tests need no second player.
 */
#include "base/Clock.h"
#include "core/Main.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/host/Screen.h"
#include "market/UIMarket.h"
#include "net/URLData.h"
#include "platform/Notifications.h"
#include "platform/desktop/Desktop.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "shell/hud/PopupHelp.h"
#include "shell/hud/PopupReview.h"
#include "shell/hud/UIHud.h"
#include "shell/hud/UIImgNotice.h"
#include "tests/support/GameTest.h"
#include "tests/support/TownRoad.h"
#include "town/GridManager.h"
#include "ui/UIManager.h"
#include "voyage/TradeManager.h"

namespace game {
namespace {

struct HudJourney : GameTest {
    // Moves the clock forward to the next time the local hour strikes. At 10:00, hour 11 skips one
    // hour and hour 8 skips 22 hours into tomorrow. Exactly on the hour it skips a whole day, so
    // the clock never stands still.
    static void SkipToNext(int hour) {
        const DateTime now = Clock::LocalNow();
        const DateTime today = now.Date().AddHours(hour);
        Clock::Advance((today > now ? today : today.AddDays(1)) - now);
    }
    static UserDataManager& User() { return UserDataManager::Instance(); }
    static Node& Widget(std::string_view name) { return *UIHud::Instance()->GetNode().Find(name); }
    static std::string Medal() { return Widget("ImgMedal").Get<Image>()->GetSprite()->Name; }
    static int Popups() { return PopupManager::Instance().GetPopupCnt(); }
    static const std::vector<std::string>& Launched() { return platform::Desktop::Get().Launched; }
    // Name of the screen on top, or an empty string when the town is uncovered; tests compare with
    // "" to say that everything is closed.
    static std::string TopScreen() {
        const UIBase* top = UIManager::Instance().GetUIBaseNow();
        return top ? top->Name : "";
    }
    /// As a reply would.
    static void SetGoods(GoodsType goods, std::int64_t count) {
        const Json record = Json::Map({{"ItIdx", goods}, {"ItNum", count}});
        // Goods arrive as a map keyed by the kind written as text, so the same shape is built here
        // and the change takes the path of a real reply, including whatever reacts to it. The
        // server itself is not told.
        User().RecvServerData(Json::Map({{"user_goods", Json::Map({{Json(goods).Dump(), record}})}}));
    }

    // Covers the HUD with another screen and uncovers it again, which sets off the checks it makes
    // whenever it comes back.
    void ReopenHud() {
        Play().Tap("BtnStorage");
        Play().Back();
        Play().Settle();
    }
    // Puts a made-up host in place of a friend loaded from the server, then switches the grid and
    // the HUD over to them. The nickname carries a colour tag on purpose, to show that it is
    // printed as typed.
    void Visit() {
        const auto host = std::make_shared<UserData>();
        host->UserID = 2002;
        host->Nickname = "<color=#FF0000>Polo";
        host->IconIdx = 3;
        host->PeerageIdx = 7;
        host->GetUserGoods(GoodsType::UserLevel)->Cnt = 2;
        host->GetUserGoods(GoodsType::UserExp)->Cnt = 20;
        host->GetUserGoods(GoodsType::DevLevel)->Cnt = 3;
        host->GetUserLand(LandKind::Tessara)->Cnt = 20;
        User().SetUserMode(false, host);
        GridManager::Instance().RefreshLandKind(LandKind::Tessara);
        UIHud::Instance()->InitFriendMode(RunAfterReturnMyCity::None);
        Play().Wait(1);
    }
};

TEST_F(HudJourney, ANewPlayerSeesTheirGoodsAndNoErrorAndTheOpeningAsksOnlyOnceADay) {
    Start();
    // Watching begins before the town is entered, so the commands of the opening itself are
    // counted too.
    WatchCommands();
    EnterTown("Marco", true);
    drive::TakeAttendance(Play());
    Play().Tap("UIImgNotice/BtnClose");
    // The daily calendar comes once the HUD is uncovered, with the first tutorial passed.
    drive::TakeAttendance(Play());
    // The server's pop-up offer comes once the news are away, and then waits behind its button.
    Play().Tap("PopupPackageShop/BtnClose");
    Play().Wait(2);
    EXPECT_EQ(Popups(), 0);
    EXPECT_TRUE(Driver::Sees("BtnPopupPackage"));
    for (const auto& [label, text] : {std::pair{"TxtNickname", "Marco"},
                                      {"TxtUserLevel", "1"},
                                      {"TxtUserExp", "0/15"},
                                      {"TxtDevLevelName", "Sandbank"},
                                      {"TxtGold", "3,000"}, // with the first day of both calendars
                                      {"TxtLuckyCoin", "30"},
                                      {"TxtStroage", "0 / 100"},
                                      {"TxtInvestNew", "2"}})
        EXPECT_EQ(Driver::TextOf(label), text) << label;
    for (const char* absent : {"BtnLandSwitch", "BtnLevelReward", "BtnPirateAppearance", "BtnMyCity"})
        EXPECT_FALSE(Driver::Sees(absent)) << absent;

    // The opening has already sent these, so later checks compare with the counts taken here and
    // not with zero.
    const int tutorials = Sent("User/SetTutoBit");
    const int resets = Sent("User/CheckDailyReset");
    ReopenHud();
    EXPECT_EQ(Sent("User/SetTutoBit"), tutorials);
    EXPECT_EQ(Sent("User/CheckDailyReset"), resets);
    // Past the next eight o'clock the same reopening must ask for the daily reset exactly once
    // more.
    SkipToNext(8);
    ReopenHud();
    EXPECT_EQ(Sent("User/CheckDailyReset"), resets + 1);
}

TEST_F(HudJourney, TheAnswerAboutAnEndedEventDrawsNoDots) {
    EnterTown();
    PassTutorials(PortTutorial);
    WatchCommands();
    // An event that ended an hour ago makes the HUD ask the server about it when it is uncovered.
    TradeManager::Instance().CrazeTradeEndTime = TimeManager::Now().AddHours(-1);
    Play().Tap("BtnStorage");
    Play().Back();
    // The dot is lit by hand before the reply is in. If the reply redrew the dots, this one would
    // go out. ReopenHud would not do here, because it settles before the dot could be lit.
    Widget("NewShop").SetActive(true);
    Play().Settle();
    EXPECT_EQ(Sent("Ship/ShipCrazeTrade"), 1);
    EXPECT_TRUE(Widget("NewShop").ActiveSelf());
}

TEST_F(HudJourney, ButtonsLeadToTheirScreens) {
    EnterTown();
    PassTutorials(PortTutorial);
    // The entry is out of sight until the menu is opened. The menu then stays open behind each
    // screen, so the loop need not tap it again.
    EXPECT_FALSE(Driver::Sees("BtnMarket"));
    Play().Tap("BtnMenu");
    for (const auto& [button, screen] :
         {std::pair{"BtnMarket", "UIMarket"}, {"BtnStorage", "UIStorage"}, {"BtnOption", "UIOption"}}) {
        Play().Tap(button);
        EXPECT_EQ(TopScreen(), screen);
        Play().Back();
    }
    // These buttons all open the same market, so the chosen tab is compared and not the screen's
    // name.
    for (const auto& [button, tab] : {std::pair{"BtnInvestIp", MarketTab::BuildTree},
                                      {"BtnGold", MarketTab::Goods},
                                      {"BtnPacakge", MarketTab::Package}}) {
        Play().Tap(button);
        EXPECT_EQ(UIMarket::Instance()->SelectMaretTab, static_cast<int>(tab)) << button;
        Play().Back();
        EXPECT_EQ(TopScreen(), "") << button;
    }
    // Whether or not their screens exist, none of these ends in an error.
    for (const char* button : {"BtnTrade", "BtnRanking", "BtnPeerage", "BtnFriend", "BtnPost", "BtnQuest"}) {
        Play().Tap(button);
        ReadStory();
        EXPECT_EQ(Popups(), 0) << button;
        // Closes whatever the button opened, if anything. Back would not do, since with nothing
        // open it asks whether to quit, as the step below uses.
        UIManager::Instance().CloseAll(true);
    }

    Play().Back();
    Play().Tap("BtnYes");
    EXPECT_TRUE(Screen::Get().QuitRequested);
    // Leaving the game must also have put notifications on the schedule.
    EXPECT_FALSE(platform::Notifications::Get().Scheduled().empty());
}

TEST_F(HudJourney, TheMenuFoldsFromHalfOpenAndFansOutAgain) {
    EnterTown();
    Play().Tap("BtnMenu");
    // The second tap comes by position while the entries are still fanning out, so the menu has to
    // turn round from halfway.
    Play().Tap(Widget("BtnMenu").WorldRect().Center());
    Play().Wait(1.5);
    for (const char* entry : {"BtnEdit", "BtnFriend"}) {
        // Folded entries lie at the menu button's own position and must not be visible there.
        EXPECT_EQ(Widget(entry).LocalPosition().x, 0) << entry;
        EXPECT_FALSE(Driver::Sees(entry)) << entry;
    }
    Play().Tap("BtnMenu");
    Play().Wait(1.5);
    // Entries stand 113 apart towards the left: from -122.5, six steps of 113 give -800.5 for the
    // friends and a seventh gives -913.5 for the guilds. An entry that kept an offset from the
    // broken-off opening would miss these places.
    EXPECT_FLOAT_EQ(Widget("BtnEdit").LocalPosition().x, -122.5f);
    EXPECT_FLOAT_EQ(Widget("BtnFriend").LocalPosition().x, -800.5f);
    EXPECT_FLOAT_EQ(Widget("BtnGuild").LocalPosition().x, -913.5f);
    EXPECT_FLOAT_EQ(Widget("BtnEdit").LocalScale().x, 1);
    // The warehouse has a button of its own.
    EXPECT_FALSE(Widget("BtnWarehouse").ActiveSelf());
}

TEST_F(HudJourney, EditModeHidesTheHudUntilItEnds) {
    EnterTown();
    Play().Tap("BtnMenu");
    Play().Tap("BtnEdit");
    Play().Wait(0.5);
    EXPECT_EQ(Main::Instance().State, MainState::Build);
    EXPECT_FALSE(Driver::Sees("BtnQuest"));
    UIManager::CancelPlacement(); // Nothing is selected.
    Play().Tap("BtnComplete");
    Play().Until("BtnQuest");
    EXPECT_EQ(Main::Instance().State, MainState::Town);
}

TEST_F(HudJourney, WithASecondLandTheSwitchShowsEachInTurn) {
    EnterTown();
    Server().WithPlayer(User().UserID, [](server::Call& call) { call.Player.Lands.Set(server::LandKind::Lido, 20); });
    EnterTown();
    // The town opens on the first land, so the first press leads to Lido and the second back to
    // Tessara. Just one of the two land pictures may be on at a time.
    for (const LandKind land : {LandKind::Lido, LandKind::Tessara}) {
        Play().Tap("BtnLandSwitch");
        EXPECT_EQ(GridManager::Instance().SelectLandKind, land);
        EXPECT_EQ(Widget("ImgLand0").ActiveSelf(), land == LandKind::Tessara);
        EXPECT_EQ(Widget("ImgLand1").ActiveSelf(), land == LandKind::Lido);
    }
}

TEST_F(HudJourney, ThePushRewardIsCollectedOnceInEachWindow) {
    EnterTown();
    WatchCommands();
    struct Step {
        int Hour, Requests;
        const char* Coins;
    };
    // Requests are counted from the start, not for each step. Twelve o'clock brings the first and
    // 2 coins (30 to 32), 13 and 14 bring nothing new, and 18 brings the second and 3 coins (32 to
    // 35). The hours rise, so each skip after the first stays within the same day.
    for (const Step step : {Step{11, 0, "30"}, {12, 1, "32"}, {13, 1, "32"}, {14, 1, "32"}, {18, 2, "35"}}) {
        SkipToNext(step.Hour);
        Play().Wait(2);
        EXPECT_EQ(Sent("User/GetPushRwd"), step.Requests) << step.Hour;
        EXPECT_EQ(Driver::TextOf("TxtLuckyCoin"), step.Coins) << step.Hour;
    }
}

TEST_F(HudJourney, TheLuckyCoinAdPaysAndThenCoolsDown) {
    EnterTown();
    Play().Tap("BtnReward");
    // The ad has to run to its end before the button that earns the reward appears.
    Play().Until("BtnAdDone");
    Play().Tap("BtnAdDone");
    Play().Tap("PopupGetItem/BtnClose");
    Play().Wait(1);
    // Three coins on top of the 30 a new player holds.
    EXPECT_EQ(Driver::TextOf("TxtLuckyCoin"), "33");
    EXPECT_FALSE(Widget("RewardFree").ActiveSelf());
    Play().Tap("BtnReward");
    Play().Wait(1);
    // During the cool-down the button must not start another ad, so no ad controls may appear.
    EXPECT_FALSE(Driver::Sees("BtnAdSkip"));
}

TEST_F(HudJourney, AVisitShowsTheHostLiterallyAndComingHomeShowsThePlayer) {
    EnterTown();
    Visit();
    EXPECT_EQ(Driver::TextOf("TxtNickname"), "<color=#FF0000>Polo");
    EXPECT_EQ(Medal(), "medal_7");
    EXPECT_EQ(Driver::TextOf("TxtUserLevel"), "2");
    // The host's 20 points are a running total. Level 1 takes the first 15, as the player's own
    // 0/15 shows, which leaves 5 within level 2.
    EXPECT_THAT(Driver::TextOf("TxtUserExp"), testing::StartsWith("5/"));
    for (const char* absent : {"BtnGold", "BtnMenu", "BtnStorage", "BtnQuest", "BtnInvestIp", "BtnNextFriend"})
        EXPECT_FALSE(Driver::Sees(absent)) << absent;

    Play().Tap("BtnMyCity");
    Play().Until("BtnMenu");
    EXPECT_EQ(Driver::TextOf("TxtNickname"), "Marco");
    EXPECT_EQ(Medal(), Format("medal_{0}", User().peerageIdx));
    EXPECT_EQ(Driver::TextOf("TxtUserExp"), "0/15");
    // The host's land was set to 20, so 16 shows that the grid is back to the player's own.
    EXPECT_EQ(GridManager::Instance().CellWidth, 16);
}

TEST_F(HudJourney, ALevelUpLeadsHomeToTheBuildTreeAndLevelThreeShowsTheRewards) {
    EnterTown();
    // The first level-up happens at home, where its popup is simply closed; level 2 does not yet
    // bring the reward button.
    SetGoods(GoodsType::UserLevel, 2);
    Play().Until("PopupUserLevelUp/BtnClose");
    EXPECT_EQ(Driver::TextOf("PopupUserLevelUp/TxtLevel"), "2");
    Play().Tap("PopupUserLevelUp/BtnClose");
    EXPECT_FALSE(Driver::Sees("BtnLevelReward"));

    Visit();
    SetGoods(GoodsType::UserLevel, 3);
    // The second level-up arrives during the visit. Accepting it must first bring the player home,
    // which UserMode shows, and then open the market on the build tree.
    Play().Tap("PopupUserLevelUp/BtnYes");
    EXPECT_TRUE(User().UserMode);
    EXPECT_EQ(UIMarket::Instance()->SelectMaretTab, static_cast<int>(MarketTab::BuildTree));
    Play().Back();
    // At level 3 the button appears and begins with the gift of level 2, which has not been
    // collected.
    EXPECT_EQ(Driver::TextOf("TxtLevelRewardText"), "Lv. 2 Gift");
    EXPECT_TRUE(Widget("LvRwdNewicon").ActiveSelf());
}

TEST_F(HudJourney, NoticesTurnByThemselvesAndByDrags) {
    EnterTown("Marco", true);
    drive::TakeAttendance(Play());
    const Handle<PageStrip> strip = UIImgNotice::Instance()->GetNode().GetInChildren<PageStrip>();
    // The pages turn without a touch and wrap round: the second shows after the first wait, and
    // the first is back after another 5 seconds.
    for (const float page : {1, 0}) {
        Play().Wait(page == 1 ? 8 : 5);
        EXPECT_NEAR(strip->Value(), page, 0.01);
    }
    struct Swipe {
        float Pixels, Page;
    };
    // A drag of 40 pixels is too short and springs back to page 0, while 200 turns to page 1. A
    // second drag to the left stays on page 1, since drags stop at the last page, and 200 to the
    // right returns to page 0.
    for (const Swipe swipe : {Swipe{-40, 0}, {-200, 1}, {-200, 1}, {200, 0}}) {
        Play().Drag(Vec2(640, 400), Vec2(640 + swipe.Pixels, 400));
        Play().Wait(3);
        EXPECT_NEAR(strip->Value(), swipe.Page, 0.01) << swipe.Pixels;
    }
    // A drag over a picture must not count as a tap on its link.
    EXPECT_THAT(Launched(), testing::IsEmpty());
    // A tap near the left edge, beside the picture, closes the news.
    Play().Tap(Vec2(20, 360));
    drive::TakeAttendance(Play());
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(HudJourney, ASingleNoticeStandsStillAndOpensItsLink) {
    EnterTown();
    const auto notice = [](int idx, std::string_view end) {
        return Json::Map({{"NotiIdx", idx},
                          {"NotiSTime", "2020-01-01 00:00:00"},
                          {"NotiETime", end},
                          {"LinkURL", "https://example.org/news"},
                          {"ImgName", "none"}});
    };
    // The first notice ended in 2020 and is left out, so only the second remains. With one page
    // there is nothing to turn, by drag or by waiting, and the mark for a second page stays off.
    TableDataManager::Instance().LoadNoticeTableData(
        Json::List({notice(1, "2020-01-02 00:00:00"), notice(2, "2999-01-01 00:00:00")}));
    UIManager::Instance().OpenUI<UIImgNotice>(UIManager::Hash("path", "Option"));
    Play().Drag(Vec2(640, 400), Vec2(400, 400));
    Play().Wait(6);
    EXPECT_FALSE(UIImgNotice::Instance()->GetNode().Find("TogglePage1")->ActiveSelf());
    Play().Tap("NoticeBtn");
    EXPECT_THAT(Launched(), testing::ElementsAre("https://example.org/news"));
}

TEST_F(HudJourney, NoticesPutAwayForTodayComeBackTomorrow) {
    EnterTown("Marco", true);
    drive::TakeAttendance(Play());
    // The choice must outlast entering the town again on the same day, and lapse after the skip to
    // the next eight o'clock.
    Play().Tap("NotShowMoreTodayToggle");
    drive::TakeAttendance(Play());
    EnterTown("Marco", true);
    drive::TakeAttendance(Play());
    EXPECT_EQ(TopScreen(), "");
    SkipToNext(8);
    EnterTown("Marco", true);
    drive::TakeAttendance(Play());
    EXPECT_EQ(TopScreen(), "UIImgNotice");
}

TEST_F(HudJourney, OnlyAYesToTheReviewOpensTheStoreAndHelpKeepsItsWordsTogether) {
    EnterTown();
    PopupManager::Instance().Open<PopupReview>(PopupData(""));
    // Going back counts as a no: the popup closes and nothing is launched.
    Play().Back();
    EXPECT_EQ(Popups(), 0);
    EXPECT_THAT(Launched(), testing::IsEmpty());
    PopupManager::Instance().Open<PopupReview>(PopupData(""));
    Play().Tap("BtnYes");
    EXPECT_THAT(Launched(), testing::ElementsAre(URLData::MarketUrl));

    PopupManager::Instance().Open<PopupHelp>({PopupType::One, "Peerage", "a b c"});
    Play().Until("PopupHelp/BtnClose");
    // The spaces of the help text are turned into non-breaking ones, so a line cannot be split
    // between these words; the check therefore looks for U+00A0 and not for plain spaces.
    EXPECT_TRUE(Driver::Reads("a\u00A0b\u00A0c"));
}

} // namespace
} // namespace game
