/*
 * Plays the quests, the attendance calendars, the lucky draw, the level rewards and the lucky
 * wheel through their screens. Several tests write the player's record on the server with
 * WithPlayer and then enter the town again, because the client shows the change only after a new
 * login. Days pass by advancing the clock, again followed by a login or by a command that reaches
 * the server. Gold and other goods are read just before the step under test, and some results are
 * checked on the client and on the server, or once more after a restart.
 */
#include "base/Clock.h"
#include "core/Main.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/LevelTableData.h"
#include "engine/scene/Scene.h"
#include "market/UIMarket.h"
#include "platform/desktop/PlaceholderAds.h"
#include "quests/QuestManager.h"
#include "quests/UILuckyDraw.h"
#include "quests/UILuckySpin.h"
#include "quests/UIQuestListItem.h"
#include "quests/UIRewardListItem.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "tests/journeys/TownWithHut.h"
#include "tests/support/GameTest.h"
#include "tests/support/TownRoad.h"
#include "ui/PopupManager.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "voyage/trade/UITradeMap.h"

namespace game {
namespace {

constexpr int Hut = 1001;

struct QuestJourney : GameTest {
    // The client's own count. ServerGoods reads the other side, and comparing the two shows that a
    // reply was applied.
    static std::int64_t Goods(GoodsType goods) { return UserDataManager::Instance().GetUserGoods(goods)->Cnt; }
    static std::string TopScreen() {
        const UIBase* screen = UIManager::Instance().GetUIBaseNow();
        // The check for no screen lets Until poll this while nothing is open yet.
        return screen ? screen->Name : "";
    }
    // Reads the server's record and not the client's. It is copied out inside the callback, the
    // only place where the call is at hand. An attendance record must exist, since the result of
    // Find is dereferenced.
    server::AttendRecord Attendance() {
        server::AttendRecord record;
        Server().WithPlayer(UserDataManager::Instance().UserID,
                            [&](server::Call& call) { record = *call.Player.Attendance.Find(); });
        return record;
    }
    std::int64_t ServerGoods(server::GoodsType goods) {
        std::int64_t count = 0;
        Server().WithPlayer(UserDataManager::Instance().UserID,
                            [&](server::Call& call) { count = call.Player.Goods[goods]; });
        return count;
    }
    // Row has to be named by the caller, because it can't be deduced from a lambda passed as a
    // std::function. The first match in the tree is returned, and a missing row throws, so callers
    // get a usable reference without a check.
    template <class Row>
    static Row& RowWhere(const std::function<bool(const Row&)>& wanted) {
        for (Row* row : Scene::Get().Root().GetAllInChildren<Row>()) {
            // Rows that are in the tree but hidden are passed over, since a player could not tap
            // them.
            if (row->GetNode().ActiveInHierarchy() && wanted(*row))
                return *row;
        }
        throw drive::DriverError("no such row");
    }
    /// Opens the quest screen on the errand of that row.
    void OpenQuest(int table) {
        Play().Tap("BtnQuest");
        Play().Until("UIQuest/BtnClose1");
        // The row is found by its table index and not by a label, so the choice does not depend on
        // the order or the text of the list.
        Play().Tap(RowWhere<UIQuestListItem>([table](const UIQuestListItem& row) {
                       return row.QuestData->QuestTableIdx == table;
                   }).GetNode());
    }
    void WatchTheAd() {
        // The skip button shows that the video has begun. Counting its seconds from any earlier
        // moment could end the wait before BtnAdDone is there.
        Play().Until("BtnAdSkip");
        Play().Wait(platform::PlaceholderAds::VideoSeconds);
        Play().Tap("BtnAdDone");
    }
    /// A player past the first tutorial is offered the week's calendar first, above the news; the event's follows
    /// once the news are put away.
    void TakeTheWeeksCalendarUntilTheEvents() {
        // The name of the top screen is awaited, because a calendar that exists below another
        // screen could not be tapped.
        Play().Until([] { return TopScreen() == "UIAttendanceCheck"; }, "the week's calendar");
        Play().Tap("UIAttendanceCheck/BtnOk");
        Play().Until("UIImgNotice/BtnClose");
        Play().Tap("UIImgNotice/BtnClose");
        Play().Until([] { return TopScreen() == "UIEvAttendanceCheck"; }, "the event's calendar");
    }
    void OpenMarket(const char* tab) {
        Play().Until("BtnMenu");
        // The menu may be open already, and then BtnMarket can be tapped directly.
        if (!Driver::Sees("BtnMarket"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnMarket");
        Play().Tap(tab);
    }
};

TEST_F(QuestJourney, TheFirstStartOfADayOffersTheCalendarsAndAnErrandDoneByPlayPaysByItself) {
    // With true as the second argument the calendars are left for the test to handle. After a
    // plain EnterTown they are already taken.
    EnterTown("Marco", true);
    TakeTheWeeksCalendarUntilTheEvents();
    Play().Tap("UIEvAttendanceCheck/BtnOk");
    Play().Tap("PopupPackageShop/BtnClose");
    Play().Settle();
    EXPECT_EQ(Goods(GoodsType::Gold), 1500 + 1000 + 500) << "the start, the event's first day and the week's";

    // Building the hut is the first errand: its popup comes by itself, and the reward with it.
    OpenMarket("TabBuildTree");
    // Becomes tree_1001, the hut's entry in the build tree.
    Play().Tap(Format("tree_{0}", Hut));
    Play().Tap("BtnUpgrade");
    Play().Tap("PopupNewBuild/BtnOk");
    Play().Tap("TabBuildings");
    Play().Tap("UIMarketBuildingListItem0");
    Play().Tap(Label{"110"});
    Play().Tap("BtnBuild");
    Play().Until("PopupQuestResult/BtnOk");
    // Read with the result popup already open, after the cost of building, so that the difference
    // is the errand's reward of 100 alone.
    const std::int64_t before = Goods(GoodsType::Gold);
    Play().Tap("PopupQuestResult/BtnOk");
    Play().Settle();
    EXPECT_EQ(Goods(GoodsType::Gold), before + 100);
    drive::TakeAttendance(Play());

    // The quest screen lists what is open now, and a restart keeps all of it.
    const int open = QuestManager::Instance().GetQuestCnt();
    EXPECT_EQ(open, 4) << "three errands and today's order";
    // A new login loads the list from the server, so an equal count shows that the quests were
    // stored there.
    EnterTown();
    EXPECT_EQ(QuestManager::Instance().GetQuestCnt(), open);
    Play().Tap("BtnQuest");
    Play().Until("UIQuest/BtnClose1");
    EXPECT_TRUE(Driver::Reads("Daily"));
    Play().Tap("UIQuest/BtnClose1");

    // A day later the calendars come back.
    base::Clock::Advance(base::TimeSpan::FromDays(1));
    EnterTown("Marco", true);
    // Either calendar may be on top at this point, and TakeAttendance deals with what is open.
    Play().Until([] { return TopScreen() == "UIEvAttendanceCheck" || TopScreen() == "UIAttendanceCheck"; },
                 "a calendar");
    drive::TakeAttendance(Play());
    EXPECT_TRUE(Attendance().Taken);
    // Day 1 was taken at the first start, so one day later the count stands at 2.
    EXPECT_EQ(Attendance().Day, 2);
}

TEST_F(QuestJourney, AnEventDayIsDoubledAfterAnAdOnce) {
    EnterTown("Marco", true);
    TakeTheWeeksCalendarUntilTheEvents();
    // The event's day is claimed without a tap. Its gold must have arrived before the count below,
    // or it would be mistaken for the ad's 1000.
    Play().Settle();
    const std::int64_t claimed = Goods(GoodsType::Gold);
    Play().Tap("UIEvAttendanceCheck/BtnAdRwd");
    WatchTheAd();
    Play().Settle();
    EXPECT_EQ(Goods(GoodsType::Gold), claimed + 1000) << "the first day's gold once more";
    EXPECT_FALSE(Driver::Sees("UIEvAttendanceCheck/BtnAdRwd"));
    EXPECT_EQ(Goods(GoodsType::Gold), ServerGoods(server::GoodsType::Gold));
    Play().Tap("UIEvAttendanceCheck/BtnOk");
    EXPECT_NE(TopScreen(), "UIEvAttendanceCheck");
}

TEST_F(QuestJourney, AShortcutLeadsToTheErrandsWorkAndAnErrandIsSkippedForDiamonds) {
    EnterTown();
    // While a tutorial of the first levels waits, the screen offers no shortcuts.
    PassTutorials(12);
    OpenQuest(1);
    Play().Tap("BtnShortcut");
    Play().Until("TabBuildings");
    // SelectMaretTab holds a plain number, hence the cast of the enum.
    EXPECT_EQ(UIMarket::Instance()->SelectMaretTab, static_cast<int>(MarketTab::Buildings)) << "the hut is built there";
    Play().Back();
    // Today's order leads to the trade map, on the port that wants it.
    const int port = QuestManager::Instance().GetQuestDataList().back()->QuestPortIdx;
    // Today's order is the row with table index 0; the errands opened in this test have 1 and 8.
    OpenQuest(0);
    Play().Tap("BtnShortcut");
    Play().Until([] { return TopScreen() == "UITradeMap"; }, "the trade map");
    EXPECT_EQ(UITradeMap::Instance()->TargetPortIdx(), port);
    Play().Back();

    // The first friend's errand can be skipped for 3 diamonds, and pays 10.
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        // The record is stored under key 8 and also carries 8 as its table index. The client's
        // rows are matched by the table index, so OpenQuest(8) depends on it.
        server::QuestRecord& quest = call.Player.Quests.Put(8);
        quest.TableIdx = 8;
        quest.State = server::QuestState::InProgress;
    });
    // The client learns of the new quest only by logging in again.
    EnterTown();
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    OpenQuest(8);
    Play().Tap("BtnPass");
    // Its reward brings a level, whose news come above the result.
    Play().Tap("PopupUserLevelUp/BtnClose");
    Play().Tap("PopupQuestResult/BtnOk");
    Play().Settle();
    // A net gain of 7: 3 diamonds paid for the skip and 10 received.
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds - 3 + 10);
    EXPECT_TRUE(std::ranges::none_of(QuestManager::Instance().GetQuestDataList(),
                                     [](const QuestDataPtr& quest) { return quest->QuestTableIdx == 8; }));
    // The second login replaces the client's numbers with the server's, so the gain is shown to be
    // stored.
    EnterTown();
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds - 3 + 10);
}

TEST_F(QuestJourney, TheLuckyDrawPaysWithCoinsAndAfterAnAd) {
    // The first login gives the UserID that the callback needs; the second one loads the 100 coins
    // written there.
    EnterTown();
    Server().WithPlayer(UserDataManager::Instance().UserID,
                        [](server::Call& call) { call.Player.Goods.Set(server::GoodsType::LuckyCoin, 100); });
    EnterTown();
    Play().Tap("LuckyDraw");
    Play().Until("UILuckyDraw/BtnStart");
    Play().Tap("UILuckyDraw/BtnStart");
    Play().Until("PopupLuckyDrawResult/BtnOk");
    Play().Tap("PopupLuckyDrawResult/BtnOk");
    // 100 less the price of 5 leaves 95. A prize of 3 coins makes it 98 and one of 10 makes it
    // 105, while other prizes leave the 95.
    EXPECT_THAT(ServerGoods(server::GoodsType::LuckyCoin), testing::AnyOf(95, 98, 105))
        << "a price of 5, and the coins of a prize of coins";
    EXPECT_EQ(Goods(GoodsType::LuckyCoin), ServerGoods(server::GoodsType::LuckyCoin));

    Play().Tap("UILuckyDraw/BtnRewardAd");
    WatchTheAd();
    Play().Until("PopupLuckyDrawResult/BtnOk");
    Play().Tap("PopupLuckyDrawResult/BtnOk");
    const Node& screen = UILuckyDraw::Instance()->GetNode();
    // The button is replaced by a disabled twin, so both nodes are checked: one shown, the other
    // hidden.
    EXPECT_TRUE(screen.Find("BtnRewardAdDisable")->ActiveInHierarchy()) << "the next ad waits for its cool-down";
    EXPECT_FALSE(screen.Find("BtnRewardAd")->ActiveInHierarchy());
    EXPECT_EQ(Goods(GoodsType::LuckyCoin), ServerGoods(server::GoodsType::LuckyCoin));
}

TEST_F(QuestJourney, AReachedRungPaysOnceAndAShipRungShowsItsShip) {
    // Sets the level directly on the server, logs in again so that the client sees it, and ends
    // with the reward ladder open.
    const auto reach = [this](int level) {
        Server().WithPlayer(UserDataManager::Instance().UserID, [level](server::Call& call) {
            call.Player.Goods.Set(server::GoodsType::UserLevel, level);
        });
        EnterTown();
        Play().Tap("BtnLevelReward");
        Play().Until("BtnBox");
    };
    // Searches again at each use, so no reference to a row is held across a tap or a restart that
    // may rebuild the list.
    const auto rung = [](int idx) -> Node& {
        return RowWhere<UIRewardListItem>([idx](const UIRewardListItem& row) { return row.Data->LvRwdIdx == idx; })
            .GetNode();
    };
    // The ladder opens from the third level, on the rung of that level: ten lucky coins.
    EnterTown();
    reach(3);
    // Read after reach, because the restart inside it loads the goods anew.
    const std::int64_t coins = Goods(GoodsType::LuckyCoin);
    Play().Tap(*rung(2).Find("BtnBox"));
    Play().Tap("PopupPostReward/BtnReceive");
    EXPECT_EQ(Goods(GoodsType::LuckyCoin), coins + 10);
    EXPECT_TRUE(rung(2).Find("OpenBox")->ActiveInHierarchy());
    // The second tap is on a rung already taken. No popup is answered this time, and the coins
    // must not move.
    Play().Tap(*rung(2).Find("BtnBox"));
    Play().Settle();
    EXPECT_EQ(Goods(GoodsType::LuckyCoin), coins + 10) << "a rung pays once";

    // The ship of the tenth level shows what it is before it is taken.
    reach(10);
    Play().Tap(*rung(7).Find("m_InfoBtn"));
    Play().Until("PopupPackageShopShipInfo/BtnClose");
    Play().Tap("PopupPackageShopShipInfo/BtnClose");
    // The taken rungs are kept as bits. Rung 2 alone gives the value 2, with the second bit set
    // and the first clear; looking at the ship of rung 7 adds nothing.
    EXPECT_EQ(Goods(GoodsType::LvRwdBit), 2) << "and the second rung is still taken after a restart";
}

TEST_F(QuestJourney, ADayLaterTheOrderTheCalendarsAndTheDrawsAreNew) {
    EnterTown();
    Play().Tap("LuckyDraw");
    Play().Tap("UILuckyDraw/BtnRewardAd");
    WatchTheAd();
    Play().Until("PopupLuckyDrawResult/BtnOk");
    EXPECT_EQ(UserDataManager::Instance().GetUserAdData(ADKind::LuckyDraw)->ShowCnt, 1);
    // A copy of the order and not a pointer to it, because the login below loads a new list and
    // the old values are still needed for the comparison.
    const auto order = *QuestManager::Instance().GetQuestDataList().back();
    // The order is expected at the end of the list. This stops the test if something else stands
    // there.
    ASSERT_EQ(order.QuestType, QuestType::DailyQuest);

    base::Clock::Advance(base::TimeSpan::FromDays(1));
    EnterTown();
    EXPECT_EQ(UserDataManager::Instance().GetUserAdData(ADKind::LuckyDraw)->ShowCnt, 0);
    EXPECT_EQ(Attendance().Day, 2);
    const auto renewed = *QuestManager::Instance().GetQuestDataList().back();
    EXPECT_GT(renewed.QuestSettingTime, order.QuestSettingTime);
}

TEST_F(QuestJourney, ADayThatBeginsOnAVisitBringsTheCalendarHome) {
    EnterTown();
    // The first day must be taken already, so that a calendar seen later can only belong to the
    // new day.
    ASSERT_TRUE(Attendance().Taken);
    Play().Tap("BtnMenu");
    Play().Tap("BtnFriend");
    Play().Until("BtnVisit");
    // Midnight passes with the friends on show, and the visit is the first command of the new day.
    base::Clock::Advance(base::TimeSpan::FromDays(1));
    Play().Tap("BtnVisit");
    // UserMode is true in the player's own town and false during a visit.
    Play().Until([] { return !UserDataManager::Instance().UserMode; }, "the visit");
    Play().Settle();
    EXPECT_NE(TopScreen(), "UIAttendanceCheck") << "not in a friend's town";
    Play().Tap("BtnMyCity");
    Play().Settle();
    // The friends' screen may still be open on the way home and would keep a calendar from being
    // the top screen.
    if (TopScreen() == "UIFriend2")
        Play().Tap("UIFriend2/BtnClose");
    Play().Until([] { return TopScreen() == "UIAttendanceCheck" || TopScreen() == "UIEvAttendanceCheck"; },
                 "a calendar at home");
    drive::TakeAttendance(Play());
    EXPECT_TRUE(Attendance().Taken);
    EXPECT_EQ(Attendance().Day, 2);
}

TEST_F(QuestJourney, TodaysOrderIsClaimedOnceAndPaysEvenWhenItsPopupIsSweptAway) {
    EnterTown();
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        server::DailyQuestRecord& order = call.Player.DailyQuest.Edit();
        // Brings the count to its target, which finishes the order without any trading.
        order.Cnt = order.Target;
    });
    // The login's replies all carry the order, finished and in progress, while its claim is on the way.
    Main::Instance().ApplicationRestart();
    // The count must start at 0 here, so that the one claim seen below comes from the login that
    // follows.
    ASSERT_EQ(Sent("User/QstRwd"), 0);
    EnterTown("Marco", true);
    Play().Until("PopupQuestResult/BtnOk");
    // Puts the popup away without its OK button. The claim must not depend on that tap.
    PopupManager::Instance().CloseAll();
    Play().Settle();
    // Exactly one claim, although several replies show the order as finished while the first claim
    // is still unanswered.
    EXPECT_EQ(Sent("User/QstRwd"), 1);
    EXPECT_EQ(Goods(GoodsType::Gold), ServerGoods(server::GoodsType::Gold)) << "the claim's reply is applied";
    EXPECT_FALSE(QuestManager::Instance().DailyClaimPending());
    EXPECT_TRUE(std::ranges::none_of(QuestManager::Instance().GetQuestDataList(), [](const QuestDataPtr& quest) {
        return quest->QuestType == QuestType::DailyQuest;
    }));
}

struct LuckySpinJourney : TownWithHut {
    /// The hut on the land is the first errand done, and its popup may come at any reply.
    void CloseQuestResults() {
        Play().Settle();
        // Closing one result may let the next one in, so the screen settles before the condition
        // is looked at again.
        while (Driver::Sees("PopupQuestResult/BtnOk")) {
            Play().Tap("PopupQuestResult/BtnOk");
            Play().Settle();
        }
    }
};

TEST_F(QuestJourney, AnEventClaimedAndPutAwayStaysAwayWhenTheHudComesBack) {
    // As a player who closes whatever opens by itself as soon as its replies are in, on a first start and again on
    // the next start of the same day.
    const auto putAway = [this] {
        // The limit keeps the test from running forever if something reopens each time. One quiet
        // round, with no popup and no screen on the stack, returns early.
        for (int round = 0; round < 5; ++round) {
            Play().Settle();
            if (PopupManager::Instance().GetPopupCnt() == 0 && UIManager::Instance().get_UIStackCount() == 0)
                return;
            PopupManager::Instance().CloseAll();
            // Screens are closed one by one, with a frame after each, until the stack is empty.
            while (UIManager::Instance().get_UIStackCount() > 0) {
                UIManager::Instance().CloseUI();
                Play().Frames();
            }
        }
        ADD_FAILURE() << "what opened by itself does not stay closed";
    };
    for (const bool first : {true, false}) {
        Start();
        // Set before the login, because the claim is sent during it. The count starts again in the
        // second round, which is why 0 is expected there.
        WatchCommands();
        EnterTown("Marco", true);
        putAway();
        // The first start of the day claims once. The second start finds the day claimed and must
        // send nothing.
        EXPECT_EQ(Sent("Event/EventAttendRwd"), first ? 1 : 0) << first;
        EXPECT_NE(TopScreen(), "UIEvAttendanceCheck");
        Quit();
    }
}

TEST_F(LuckySpinJourney, AHarvestWithATicketSpinsTheWheelToTheServersRate) {
    EnterWith([](server::Call& call) { call.Player.Products.Set(Bait, 2); });
    CloseQuestResults();
    Play().Tap(HutName);
    Play().Settle();
    // The server drew a ticket for this run.
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        // The buildings are copied into a vector first, since Edit works on the same collection
        // that the loop would be walking. The bit is added with |= so that the other flags of the
        // run stay.
        for (const server::Placed& hut : std::vector(call.Player.Builds.All().begin(), call.Player.Builds.All().end()))
            call.Player.Builds.Edit(hut.Idx).Method |= 2;
    });
    EnterTown();
    CloseQuestResults();
    Play().Wait(32);
    Play().Tap("BtnProduct");
    Play().Until("BtnTicket");
    // Read after the harvest and before the ticket is tapped, so that only the wheel's prize lies
    // between the two counts.
    const std::int64_t gold = Goods(GoodsType::Gold);
    Play().Tap("BtnTicket");
    Play().Until("UILuckySpin/StartButton");
    const UILuckySpin& wheel = *UILuckySpin::Instance();
    // The rate is settled when the wheel opens. The presses below only play out a result that is
    // already known and paid.
    const int rate = wheel.m_nRewardRate;
    ASSERT_THAT(rate, testing::AnyOf(1, 2, 5, 10, 20));
    const int price = static_cast<int>(TableDataManager::Instance().GetItemTableData(Fish)->BuyItem.Cnt);
    // The prize is the worth of the 5 harvested fish times the rate: at a rate of 10, the price of
    // 50 fish.
    EXPECT_EQ(Goods(GoodsType::Gold), gold + std::int64_t{price} * 5 * rate) << "the spin pays before it is shown";

    Play().Tap("UILuckySpin/StartButton");
    Play().Wait(1);
    EXPECT_TRUE(Driver::Sees("stopImg"));
    // The same button is pressed twice: the first press sets the wheel turning, the second brings
    // it to its stop.
    Play().Tap("UILuckySpin/StartButton");
    Play().Until("PopupLuckySpinDrawResult/BtnOk");
    // Two lookups: ResultIdxOf turns the rate into a result index, and RateArray turns that index
    // into the number of the wedge. The ImgRate node checked below is named by the result index
    // itself.
    const int won = UILuckySpin::RateArray.at(UILuckySpin::ResultIdxOf(rate));
    const Vec3 laid = wheel.GetNode().Find(Format("Wedge{0}", won))->LocalPosition();
    // A positive x with y near 0 is the direction of 0 degrees, so RestAngle is the turn that
    // brings this wedge under the pointer.
    EXPECT_GT(laid.x, 0);
    EXPECT_NEAR(laid.y, 0, 0.01f) << "the won image is laid out at 0 degrees";
    EXPECT_FLOAT_EQ(wheel.WheelAngle(), UILuckySpin::RestAngle) << "and comes to rest under the pointer";
    EXPECT_TRUE(Driver::Sees(Format("ImgRate{0}", UILuckySpin::ResultIdxOf(rate))));
    Play().Tap("PopupLuckySpinDrawResult/BtnOk");
    Play().Settle();
    // Instance is empty from here on, so the wheel reference taken above must not be used any
    // more.
    EXPECT_FALSE(UILuckySpin::Instance()) << "the result closes the wheel";
    EXPECT_FALSE(Driver::Sees("BtnTicket"));
    // After a new login the gold comes from the server, which shows that the prize was stored and
    // paid only once.
    EnterTown();
    EXPECT_EQ(Goods(GoodsType::Gold), gold + std::int64_t{price} * 5 * rate);
    EXPECT_FALSE(Driver::Sees("BtnTicket")) << "the ticket is spent";
}

} // namespace
} // namespace game
