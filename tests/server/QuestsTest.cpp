/*
 * Checks errands, attendance, daily orders, lucky draws and level rewards, mostly by the sections
 * that the replies carry. Tests set up a situation directly in a player's record through
 * WithPlayer, then send commands as a client would and compare the reply or the stored state.
 * Counting shows in the reply to the command that caused it or, for changes made directly, in a
 * later one. A new day takes effect when a command or TurnDayIfDue comes after the clock has
 * moved.
 */
#include "base/Clock.h"
#include "server/quests/Progress.h"
#include "server/social/Friends.h"
#include "server/state/Store.h"
#include "server/town/Placement.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using base::Clock;
using base::TimeSpan;
using Quests = ServerTest;

TEST_F(Quests, AnErrandIsCountedByPlayClaimedOnceAndTheNextOneOpens) {
    const Json state = marco_.State();
    EXPECT_EQ(state["user_quests"]["1"], Json::Map({{"QstIdx", 1}, {"QstTbIdx", 1}, {"QstState", 2}, {"QstCnt", 0}}));
    // An errand that is not done answers NotFinished; the same claim after it was paid answers
    // NotAllowed at the end of the test.
    EXPECT_EQ(RefusalOf(marco_.Send("User/QstRwd", {{"QstIdx", 1}, {"QstCash", 0}})), Code::NotFinished);
    // Enough for the step in the building tree and the building itself.
    server_->WithPlayer(marco_.UserId, [](Call& call) { call.Player.Goods.Set(GoodsType::Gold, 5000); });
    marco_.Send("Build/BdTreeUp", {{"BdTbIdx", 1001}});
    const Json built = marco_.Send(
        "Build/MakeBuild",
        {{"BdTp", 2}, {"BdTbIdx", 1001}, {"BuyItIdx", 2}, {"LandKnd", 1}, {"XPos", 2}, {"YPos", 2}, {"Course", 0}});
    ASSERT_FALSE(RefusalOf(built)) << built.Dump();
    EXPECT_EQ(built["user_quests"]["1"]["QstCnt"], Json(1));

    // Read after the building was paid for, so the difference is the reward alone.
    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    const Json claimed = marco_.Send("User/QstRwd", {{"QstIdx", 1}, {"QstCash", 0}});
    EXPECT_EQ(claimed["user_quests"]["1"]["QstState"], Json(3)) << "or the client would claim it again";
    // The reply to a claim brings the next errand with it, already in progress.
    EXPECT_EQ(claimed["user_quests"]["4"]["QstState"], Json(2));
    EXPECT_EQ(marco_.Goods(GoodsType::Gold), gold + 100);
    EXPECT_EQ(RefusalOf(marco_.Send("User/QstRwd", {{"QstIdx", 1}, {"QstCash", 0}})), Code::NotAllowed);
}

TEST_F(Quests, TheLoginCarriesWhatItCountedItself) {
    // Lets the player's errands be set up before the building is placed, which the next login then
    // has to count.
    marco_.State();
    // Built while away, as by an older server: the login is the first command to see it.
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        Place(call, ItemType::Builds, 1001, LandKind::Tessara, {2, 2});
    });
    EXPECT_EQ(marco_.State()["user_quests"]["1"]["QstCnt"], Json(1));
}

TEST_F(Quests, ASkipCostsExactlyItsPriceInDiamonds) {
    // Quest 8 is the first that can be skipped, for 3 diamonds; it pays 10 of them.
    marco_.State();
    // Puts the quest in progress directly, instead of playing through those before it.
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        QuestRecord& quest = call.Player.Quests.Put(8);
        quest.TableIdx = 8;
        quest.State = QuestState::InProgress;
    });
    const std::int64_t diamonds = marco_.Goods(GoodsType::Dia);
    // One too few and one too many: paying more than the price is refused as well.
    for (const int wrong : {2, 4})
        EXPECT_EQ(RefusalOf(marco_.Send("User/QstRwd", {{"QstIdx", 8}, {"QstCash", wrong}})), Code::BadRequest);
    // Quest 1 cannot be skipped, so 3 diamonds are wrong for it too.
    EXPECT_EQ(RefusalOf(marco_.Send("User/QstRwd", {{"QstIdx", 1}, {"QstCash", 3}})), Code::BadRequest);
    const Json skipped = marco_.Send("User/QstRwd", {{"QstIdx", 8}, {"QstCash", 3}});
    EXPECT_EQ(skipped["user_quests"]["8"]["QstState"], Json(3));
    // A gain of 7 in all, which also shows that the refused attempts cost nothing.
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), diamonds - 3 + 10);
}

TEST_F(Quests, TheDayTurnRenewsAttendanceEventsOrdersAndDraws) {
    const auto attends = [this] { return marco_.State()["user_attends"]; };
    EXPECT_EQ(attends()["RwdFlg"], Json(0));
    EXPECT_FALSE(RefusalOf(marco_.Send("User/AttendRwd")));
    EXPECT_EQ(RefusalOf(marco_.Send("User/AttendRwd")), Code::NotAllowed);
    EXPECT_EQ(RefusalOf(marco_.Send("Event/EventAttendRwd", {{"EvtAtdIdx", 1}, {"AdRwdFlg", true}})), Code::NotAllowed)
        << "the doubling comes after the day's claim";
    EXPECT_FALSE(RefusalOf(marco_.Send("Event/EventAttendRwd", {{"EvtAtdIdx", 1}, {"AdRwdFlg", false}})));
    EXPECT_FALSE(RefusalOf(marco_.Send("Event/EventAttendRwd", {{"EvtAtdIdx", 1}, {"AdRwdFlg", true}})));
    // The draw for an advertisement, whose count for the day is entry 6 of user_ads, looked at
    // below.
    EXPECT_FALSE(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 3}})));
    // One bit for the day's claim and one for its doubling: 1 + 2 = 3.
    EXPECT_EQ(marco_.State()["user_event_attends"]["1"]["RwdFlgBit"], Json(3));

    Clock::Advance(TimeSpan::FromDays(1));
    // The first command of the new day turns it, and its reply has to carry the renewed sections,
    // or the client would go on showing yesterday's.
    const Json turned = marco_.Send("User/CheckDailyReset");
    EXPECT_EQ(turned["user_attends"]["AtdDay"], Json(2));
    EXPECT_EQ(turned["user_attends"]["RwdFlg"], Json(0));
    EXPECT_EQ(turned["user_event_attends"]["1"]["AtdDay"], Json(2));
    EXPECT_EQ(turned["user_event_attends"]["1"]["RwdFlgBit"], Json(0));
    EXPECT_EQ(turned["user_ads"]["6"]["ShowCnt"], Json(0));
    EXPECT_EQ(turned["user_daily_quests"]["QstState"], Json(2));
    EXPECT_EQ(turned["user_friends"]["user_luk_get"], Json(0));
    // Day 3 of the event cannot be doubled.
    Clock::Advance(TimeSpan::FromDays(1));
    // The event's day moves on only past a day that was claimed. Day 1 was, so the first turn led
    // to day 2; that one went by unclaimed, so after the second turn this claim is still for day
    // 2.
    EXPECT_FALSE(RefusalOf(marco_.Send("Event/EventAttendRwd", {{"EvtAtdIdx", 1}, {"AdRwdFlg", false}})));
    EXPECT_EQ(marco_.State()["user_event_attends"]["1"]["AtdDay"], Json(2)) << "day 2 was not taken";
}

TEST_F(Quests, ADayThatBeginsOnAVisitTurnsWithTheNextReplyOfThePlayersOwn) {
    // Leaves RwdFlg set, so that the 0 seen after the visit can only come from the new day.
    EXPECT_FALSE(RefusalOf(marco_.Send("User/AttendRwd")));
    Clock::Advance(TimeSpan::FromDays(1));
    // The visit's sections are the town visited: the player's new day would have nowhere to go.
    const Json visit = marco_.Send("User/GetUserInfos", {{"ChkUserID", 2}});
    ASSERT_FALSE(RefusalOf(visit)) << visit.Dump();
    EXPECT_EQ(visit["users"]["UserID"], Json(2));
    // The visit was the first command of the day, yet the turn must still be told here. Were it
    // spent on the visit, the client would keep yesterday's attendance and orders.
    const Json turned = marco_.Send("User/CheckDailyReset");
    EXPECT_EQ(turned["user_attends"]["AtdDay"], Json(2));
    EXPECT_EQ(turned["user_attends"]["RwdFlg"], Json(0));
    EXPECT_EQ(turned["user_daily_quests"]["QstState"], Json(2));
    EXPECT_EQ(turned["user_ads"]["6"]["ShowCnt"], Json(0));
}

TEST_F(Quests, ADayThatTurnsInAFriendsTownTellsOfThatTownsDrawAndTheOwnMarkerFollowsAtHome) {
    TestClient anna = NewPlayer("Anna");
    marco_.State();
    // The friendship comes first, and the visit after it puts Marco in Anna's town, which decides
    // whose draw the later replies describe.
    server_->WithPlayer(marco_.UserId, [&](Call& call) { Befriend(call, call.Player, call.Store.Open(anna.UserId)); });
    ASSERT_FALSE(RefusalOf(marco_.Send("User/GetUserInfos", {{"ChkUserID", anna.UserId}})));

    // A new day, on which five neighbours have filled Anna's draw before Marco's next command in her town.
    Clock::Advance(TimeSpan::FromDays(1));
    // Anna's own day has to turn before her slots are filled; a turn that came later would empty
    // them again. The helpers are given the ids 101 to 105.
    server_->WithPlayer(anna.UserId, [](Call& call) {
        TurnDayIfDue(call);
        for (int slot = 1; slot <= LuckSlots; ++slot)
            call.Player.LuckHelps.Put(slot).UserId = 100 + slot;
    });
    const Json turned = marco_.Send("User/CheckDailyReset");
    ASSERT_TRUE(turned.Has("user_attends")) << "the day has turned";
    EXPECT_FALSE(turned["user_friends"].Has("user_luk_helps")) << "the client would take them for Anna's";
    // Marco's own flag has no slots with it that could be mistaken, so it is sent at once, while
    // his slots wait until he is home.
    EXPECT_EQ(turned["user_friends"]["user_luk_get"], Json(0));
    EXPECT_EQ(turned["friend_infos"]["user_luk_helps"].Members().size(), 5u);
    EXPECT_EQ(turned["friend_infos"]["user_luk_get"], Json(1)) << "Anna's draw can be helped no more";
    // The state of the town's draw is told once and not repeated with each command.
    EXPECT_FALSE(marco_.Send("User/CheckDailyReset").Has("friend_infos"));

    // At home, the first command on the own town brings the own marker, once.
    server_->WithPlayer(marco_.UserId, [](Call& call) { call.Player.Goods.Set(GoodsType::Gold, 5000); });
    const Json home = marco_.Send("Build/BdTreeUp", {{"BdTbIdx", 1001}});
    ASSERT_FALSE(RefusalOf(home)) << home.Dump();
    // The whole section is compared: at home it holds the marker and nothing of Anna's slots. The
    // 0 replaces the 1 that the client last heard in her town.
    EXPECT_EQ(home["friend_infos"], Json::Map({{"user_luk_get", 0}}));
    EXPECT_TRUE(home["user_friends"]["user_luk_helps"].IsMap());
    EXPECT_FALSE(marco_.Send("User/CheckDailyReset").Has("friend_infos"));
}

TEST_F(Quests, ACargoSoldAtItsPortCountsForTheTradeErrandAndTodaysOrder) {
    // Errand 7 sells 10 Planks at port 2; today's order wants 5 Planks and 5 Sardines there.
    marco_.State();
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        // 12 Planks and 3 Sardines, more than the one target and fewer than the other, so that
        // both the cap and a partial count show.
        MoorLoadedSloop(call.Player, {{1102, 12}, {1101, 3}});
        QuestRecord& quest = call.Player.Quests.Put(7);
        quest.TableIdx = 7;
        quest.State = QuestState::InProgress;
        DailyQuestRecord& order = call.Player.DailyQuest.Edit();
        order.Kind = DailyQuestKind::Delivery;
        order.Port = 2;
        order.Items = {1102, 1101};
        order.Cnt = {};
        // The targets stand in the order of Items, as do QstCnt1 and QstCnt2 in the reply.
        order.Target = {5, 5};
        order.State = QuestState::InProgress;
    });
    const Json sailed = marco_.Send("Ship/ShipTrade", {{"SpIdx", 1}, {"PtIdx", 2}, {"SafeSail", 1}});
    ASSERT_FALSE(RefusalOf(sailed)) << sailed.Dump();
    EXPECT_FALSE(sailed.Has("user_daily_quests")) << "nothing is sold before the ship is back";
    // One second past the voyage's length, as told by the reply to the sailing.
    Clock::Advance(TimeSpan::FromSeconds(*sailed["user_ships"]["1"]["TmSec"].IfInteger() + 1));
    const Json back = marco_.Send("Ship/ShipTmCpt", {{"SpIdx", 1}});
    ASSERT_FALSE(RefusalOf(back)) << back.Dump();
    // Counts stop at their targets: of the 12 Planks the errand takes 10 and the order 5, each
    // from the whole cargo. The 3 Sardines fall short of 5 and count as they are.
    EXPECT_EQ(back["user_quests"]["7"]["QstCnt"], Json(10));
    EXPECT_EQ(back["user_daily_quests"]["QstCnt1"], Json(5));
    EXPECT_EQ(back["user_daily_quests"]["QstCnt2"], Json(3));
}

TEST_F(Quests, FriendsHelpFriendshipAndNeighboursNearByCountForTheirErrands) {
    // 25: be helped five times; 26: help three of a friend's fishermen's huts; 27: three friends of the second
    // level; 28: meet traders near by three times.
    TestClient anna = NewPlayer("Anna");
    marco_.State();
    int hut = 0;
    server_->WithPlayer(anna.UserId, [&](Call& call) {
        // The timer makes it a building still at work for half an hour, which a friend can help.
        Placed& placed = Place(call, ItemType::Builds, 1001, LandKind::Tessara, {2, 2});
        placed.Timer = {.Kind = TimeKind::InProgress, .Start = call.Now, .End = call.Now.AddMinutes(30)};
        hut = placed.Idx;
    });
    int annaIdx = 0;
    server_->WithPlayer(marco_.UserId, [&](Call& call) {
        for (const int idx : {25, 26, 27, 28}) {
            QuestRecord& quest = call.Player.Quests.Put(idx);
            quest.TableIdx = idx;
            quest.State = QuestState::InProgress;
        }
        Befriend(call, call.Player, call.Store.Open(anna.UserId));
        // The index of the friendship in Marco's own records, by which his commands name it. Anna
        // has a record of her own, with its own index.
        annaIdx = FindFriendship(call.Player, anna.UserId)->Idx;
    });
    // Reads the stored count without sending a command, so it also sees progress that no reply has
    // told Marco of yet and causes none itself.
    const auto count = [&](int idx) {
        std::int64_t cnt = 0;
        server_->WithPlayer(marco_.UserId, [&](Call& call) { cnt = call.Player.Quests.Get(idx).Cnt; });
        return cnt;
    };

    const Json helped = marco_.Send("Social/SetFriendBdHelp",
                                    {{"FrdIdx", annaIdx}, {"FrdUserID", anna.UserId}, {"BdTp", 2}, {"BdIdx", hut}});
    ASSERT_FALSE(RefusalOf(helped)) << helped.Dump();
    EXPECT_EQ(helped["user_quests"]["26"]["QstCnt"], Json(1));
    EXPECT_EQ(count(27), 0) << "a new friendship is of the first level";

    // Anna's help is counted when she lends her luck, and when Marco takes the help on his building.
    int workshop = 0;
    server_->WithPlayer(marco_.UserId, [&](Call& call) {
        Placed& placed = Place(call, ItemType::Builds, 1001, LandKind::Tessara, {6, 6});
        placed.Timer = {.Kind = TimeKind::InProgress, .Start = call.Now, .End = call.Now.AddMinutes(30)};
        // Stands for a help already given by Anna, which Marco has only to take.
        placed.HelperUserId = anna.UserId;
        workshop = placed.Idx;
    });
    ASSERT_FALSE(
        RefusalOf(anna.Send("Social/SetLukHelp", {{"FrdIdx", 0}, {"FrdUserID", marco_.UserId}, {"LukLoc", 1}})));
    EXPECT_EQ(count(25), 1);
    const Json taken =
        marco_.Send("Social/GetFriendBdHelp", {{"BdTp", 2}, {"BdIdx", workshop}, {"FrdUserID", anna.UserId}});
    ASSERT_FALSE(RefusalOf(taken)) << taken.Dump();
    // Both kinds of help go to the same errand: one for the luck lent, one for the building.
    EXPECT_EQ(taken["user_quests"]["25"]["QstCnt"], Json(2));

    // Friendship is measured: friends of the second level or above, whoever made them so.
    server_->WithPlayer(anna.UserId, [&](Call& call) {
        // Each side keeps its own Exp, so both records are raised to make the friendship the same
        // seen from either.
        call.Player.Friends.Edit(FindFriendship(call.Player, marco_.UserId)->Idx).Exp = 10;
    });
    server_->WithPlayer(marco_.UserId, [&](Call& call) { call.Player.Friends.Edit(annaIdx).Exp = 10; });
    // Nothing was sent when the friendship grew, so the errand is measured again with the next
    // command. It finds one friend of the three wanted.
    EXPECT_EQ(marco_.Send("User/CheckDailyReset")["user_quests"]["27"]["QstCnt"], Json(1));

    const Json around = marco_.Send("Gps/GetAroundUser", {{"MapXPos", 45.43}, {"MapYPos", 12.33}});
    // The list includes Marco, so more than one entry means that somebody else is near.
    ASSERT_GT(around["AroundUser"].Members().size(), 1u);
    EXPECT_EQ(around["user_quests"]["28"]["QstCnt"], Json(1));
    EXPECT_EQ(count(26), 1) << "nothing else counts";
}

TEST_F(Quests, DrawsCostTheirPriceAndTheAdDrawKeepsItsLimits) {
    // GetFlg chooses how a draw is paid in what follows: 1 with coins, 2 with the slots that
    // friends have filled, 3 with an advertisement.
    const std::int64_t coins = marco_.Goods(GoodsType::LuckyCoin);
    const Json paid = marco_.Send("Inven/LukRandItem", {{"GetFlg", 1}});
    ASSERT_FALSE(RefusalOf(paid));
    EXPECT_TRUE(paid["user_goods"].Has("12")) << "the coins paid are always in the reply";
    EXPECT_EQ(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 2}})), Code::NotAllowed) << "no slots filled";
    EXPECT_FALSE(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 3}})));
    EXPECT_EQ(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 3}})), Code::AdCoolingDown);
    // With the one above these are three advertisement draws, ten minutes apart, which is enough
    // for the pause between them.
    for (int view = 0; view < 2; ++view) {
        Clock::Advance(TimeSpan::FromMinutes(10));
        EXPECT_FALSE(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 3}})));
    }
    // Waits out the pause again, so the refusal is for the day's limit and not for cooling down.
    Clock::Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 3}})), Code::AdLimitReached);
    // A lower bound: the paid draw may cost at most 5 coins, and any coins won only raise the
    // balance.
    EXPECT_GE(marco_.Goods(GoodsType::LuckyCoin), coins - 5);
}

TEST_F(Quests, FriendsFillTheSlotsOnceADayAndThenTheDrawIsFree) {
    std::vector<TestClient> friends;
    friends.reserve(5);
    for (int i = 0; i < 5; ++i)
        friends.push_back(NewPlayer("Friend" + std::to_string(i)));
    // The slot counts along with the helpers, so after each help the number of filled slots equals
    // it.
    for (int slot = 1; TestClient & helper : friends) {
        const std::int64_t coins = helper.Goods(GoodsType::LuckyCoin);
        const Json helped =
            helper.Send("Social/SetLukHelp", {{"FrdIdx", 0}, {"FrdUserID", marco_.UserId}, {"LukLoc", slot}});
        ASSERT_FALSE(RefusalOf(helped)) << helped.Dump();
        EXPECT_EQ(helped["friend_infos"]["user_luk_helps"].Members().size(), static_cast<std::size_t>(slot));
        EXPECT_EQ(helped["user_friends"]["friend_help_infos"]["2"], Json::List({marco_.UserId}));
        EXPECT_EQ(helper.Goods(GoodsType::LuckyCoin), coins + 1);
        // The second try names another slot: 5 for the first four helpers, 1 for the fifth. Slot 5
        // is still empty for the first four, so they are refused for having helped today and not
        // because the place is taken.
        EXPECT_EQ(RefusalOf(helper.Send("Social/SetLukHelp",
                                        {{"FrdIdx", 0}, {"FrdUserID", marco_.UserId}, {"LukLoc", slot == 5 ? 1 : 5}})),
                  Code::LuckHelpedToday);
        ++slot;
    }
    // A visitor sees the filled slots, and that there is no more to help.
    const Json visit = friends.front().Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}});
    EXPECT_EQ(visit["friend_infos"]["user_luk_helps"].Members().size(), 5u);
    EXPECT_EQ(visit["friend_infos"]["user_luk_get"], Json(1));
    const Json home = marco_.Send("Social/GetLukHelp", {{"FrdUserID", 0}});
    EXPECT_EQ(home["friend_infos"]["user_luk_get"], Json(1)) << "the free draw waits";
    EXPECT_EQ(home["user_friends"]["user_luk_helps"].Members().size(), 5u);
    EXPECT_FALSE(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 2}})));
    // The slots are still full from the day's helpers, but they give one free draw only.
    EXPECT_EQ(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 2}})), Code::NotAllowed);
    // The two flags of this name differ: in friend_infos it tells that the slots are full, in
    // user_friends that the free draw has been taken.
    EXPECT_EQ(marco_.Send("Social/GetLukHelp", {{"FrdUserID", 0}})["user_friends"]["user_luk_get"], Json(1));
}

TEST_F(Quests, NeighboursWhoAreFriendsFillTheSlotsAsTheDayGoesOn) {
    marco_.State();
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        // Six friends for five slots, so the slots run out before the friends do.
        for (const int neighbour : {2, 3, 4, 5, 6, 7})
            Befriend(call, call.Player, call.Store.Open(neighbour));
    });
    const auto home = [this] { return marco_.Send("Social/GetLukHelp", {{"FrdUserID", 0}}); };
    EXPECT_EQ(home()["user_friends"]["user_luk_helps"].Members().size(), 0u);
    // The slots fill by the clock and not by the number of requests: two after five minutes, and
    // all five by the time fifteen have passed.
    Clock::Advance(TimeSpan::FromMinutes(5));
    const Json two = home();
    EXPECT_EQ(two["user_friends"]["user_luk_helps"].Members().size(), 2u);
    EXPECT_EQ(two["user_friends"]["user_luk_helps"]["1"]["NkNm"], Json("Mira"));
    EXPECT_EQ(two["friend_infos"]["user_luk_get"], Json(0));
    Clock::Advance(TimeSpan::FromMinutes(10));
    const Json full = home();
    EXPECT_EQ(full["user_friends"]["user_luk_helps"].Members().size(), 5u);
    EXPECT_EQ(full["friend_infos"]["user_luk_get"], Json(1)) << "the free draw waits";
    EXPECT_FALSE(RefusalOf(marco_.Send("Inven/LukRandItem", {{"GetFlg", 2}})));

    // The next day the slots are empty again, and fill again.
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(home()["user_friends"]["user_luk_helps"].Members().size(), 0u);
    // Eleven minutes are enough for all five.
    Clock::Advance(TimeSpan::FromMinutes(11));
    EXPECT_EQ(home()["user_friends"]["user_luk_helps"].Members().size(), 5u);
}

TEST_F(Quests, ALevelRewardIsClaimedOnceFromItsLevel) {
    EXPECT_EQ(RefusalOf(marco_.Send("User/SetUserLvReward", {{"LvRwdIdx", 1}})), Code::Locked);
    // Sets the level directly; it opens the rewards 1 and 5 claimed next.
    server_->WithPlayer(marco_.UserId, [](Call& call) { call.Player.Goods.Set(GoodsType::UserLevel, 6); });
    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    const Json claimed = marco_.Send("User/SetUserLvReward", {{"LvRwdIdx", 1}});
    // Good 20 keeps the claimed rewards as bits, reward n at bit n - 1. The first gives 1; with
    // the fifth it becomes 1 + 16 = 17.
    EXPECT_EQ(claimed["user_goods"]["20"]["ItNum"], Json(1));
    EXPECT_EQ(marco_.Goods(GoodsType::Gold), gold + 500);
    EXPECT_EQ(RefusalOf(marco_.Send("User/SetUserLvReward", {{"LvRwdIdx", 1}})), Code::NotAllowed);
    const Json fountain = marco_.Send("User/SetUserLvReward", {{"LvRwdIdx", 5}});
    EXPECT_EQ(fountain["user_goods"]["20"]["ItNum"], Json(17));
    EXPECT_TRUE(fountain.Has("user_build_storages")) << "a decoration goes to the building storage";

    // A ship goes to a free dock, then to the storage, graded by the rung's chances: never a plain one.
    server_->WithPlayer(marco_.UserId, [](Call& call) { call.Player.Goods.Set(GoodsType::UserLevel, 20); });
    // The dock is free, so the ship appears in user_ships. The next one finds no free dock and is
    // reported in user_ship_storages instead.
    const Json docked = marco_.Send("User/SetUserLvReward", {{"LvRwdIdx", 7}});
    ASSERT_FALSE(RefusalOf(docked)) << docked.Dump();
    EXPECT_EQ(docked["user_ships"]["1"]["SpTbIdx"], Json(62));
    // Ten is the least grade that counts as better than plain here. The exact grade is drawn by
    // chance, so only the bound is checked.
    EXPECT_GE(*docked["user_ships"]["1"]["SpLukIdx"].IfInteger(), 10);
    const Json stored = marco_.Send("User/SetUserLvReward", {{"LvRwdIdx", 11}});
    ASSERT_FALSE(RefusalOf(stored)) << stored.Dump();
    EXPECT_FALSE(stored.Has("user_ships"));
    EXPECT_EQ(stored["user_ship_storages"].Members().size(), 1u);
}

} // namespace
} // namespace server
