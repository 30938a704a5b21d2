/*
 * Checks the weekly and total trade rankings, the rewards for ranks reached, and the league, by
 * reading the replies that a client gets. Where a test needs a certain income or rank, it reaches
 * into the server with WithPlayer and sets it up directly. The clock is held, so a cycle ends when
 * a test reads its end and steps one minute past it; the next request then shows the outcome.
 * FillLeague builds leagues of known size and order, so that the expected places can be counted
 * out by hand.
 */
#include "server/social/Rankings.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "server/state/Store.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using base::Clock;
using base::TimeSpan;
using Rankings = ServerTest;

Json Weekly(TestClient& client) {
    return client.Send("Ship/ShipTradeRk",
                       {{"StartRk", 1}, {"EndRk", 100}, {"WkRkFlg", 1}})["trade_rank"]["trade_week_rank"];
}

// Gives -1 for a player who is not listed, which keeps that case apart from a listed player with
// an income of 0.
std::int64_t IncomeOf(const Json& list, std::int64_t userId) {
    for (const Json& entry : list.Items()) {
        if (entry["UserID"] == Json(userId))
            return Number(entry["income"]);
    }
    return -1;
}

/// Only the player on the rank, then as many others, each with this week's income, more than the player's.
std::vector<int> FillLeague(Call& call, int count, int rank) {
    // Others already on this rank, such as players left from an earlier case, go down to rank 1,
    // so that they do not add to the league being counted.
    for (const int userId : call.Store.Accounts.Named(1000)) {
        Player& other = call.Store.Open(userId);
        if (userId != call.Player.Id && other.Profile->PeerageIdx == rank)
            other.Profile.Edit().PeerageIdx = 1;
    }
    std::vector<int> ids;
    for (int n = 0; n < count; ++n) {
        // The player's id in the account name keeps the accounts apart when one test fills several
        // leagues.
        const int userId = call.Store.Accounts.Create(base::Format("league-{0}-{1}", call.Player.Id, n));
        call.Store.Accounts.SetNickname(userId, base::Format("league {0} {1}", call.Player.Id, n));
        Player& other = call.Store.Open(userId);
        other.Profile.Edit().Nickname = base::Format("League {0}", n);
        Call asOther{call, other};
        // Catching up comes before the rank is set, so whatever it settles cannot move the rank
        // given afterwards.
        CatchUpLeague(asOther);
        other.Profile.Edit().PeerageIdx = rank;
        // Incomes rise with n, so the ids are returned from poorest to richest: 50 others earn
        // 1000 to 1049.
        AddProceeds(asOther, 1000 + n);
        ids.push_back(userId);
    }
    return ids;
}

TEST_F(Rankings, TheWeekGrowsForNeighboursAndStartsAgainWhenTheCycleEnds) {
    const Json start = Weekly(marco_);
    const Json& list = start["trade_rank_list"];
    ASSERT_EQ(list.Items().size(), 13u); // twelve neighbours and Marco, not the game's own account
    EXPECT_EQ(IncomeOf(list, 1), -1);
    EXPECT_EQ(IncomeOf(list, marco_.UserId), 0);
    EXPECT_EQ(start["trade_user_rank"]["rank"], Json(13));
    for (std::size_t i = 1; i < list.Items().size(); ++i)
        EXPECT_GE(Number(list.Items()[i - 1]["income"]), Number(list.Items()[i]["income"]));

    const std::int64_t before = IncomeOf(list, 2);
    // The neighbour's income has to grow with time alone, as nothing else happens between the two
    // requests.
    Clock::Advance(TimeSpan::FromHours(12));
    EXPECT_GT(IncomeOf(Weekly(marco_)["trade_rank_list"], 2), before);

    server_->WithPlayer(marco_.UserId, [](Call& call) { AddProceeds(call, 9'000'000'000); });
    const Json rich = Weekly(marco_);
    EXPECT_EQ(rich["trade_user_rank"], Json::Map({{"rank", 1}, {"income", 9'000'000'000}}));
    // The end has to be read before the clock moves; afterwards CycleAt would answer for the next
    // cycle.
    const LeagueCycle cycle = CycleAt(Tables(options_.TablesFolder), Clock::LocalNow());
    Clock::Advance(cycle.End - Clock::LocalNow() + TimeSpan::FromMinutes(1));
    EXPECT_EQ(Weekly(marco_)["trade_user_rank"]["income"], Json(0));
    // The total ranking outlives the week: the weekly income is back to 0, while the same
    // 9,000,000,000 still counts here.
    const Json total = marco_.Send("Ship/ShipTradeRk", {{"StartRk", 1}, {"EndRk", 5}, {"WkRkFlg", 0}});
    EXPECT_EQ(total["trade_rank"]["trade_total_rank"]["trade_rank_list"].Items().size(), 5u);
    EXPECT_EQ(IncomeOf(total["trade_rank"]["trade_total_rank"]["trade_rank_list"], marco_.UserId), 9'000'000'000);
}

TEST_F(Rankings, FirstAchievementRewardsArePaidOnceInOrder) {
    const auto infos = [this] { return marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}}); };
    EXPECT_EQ(infos()["user_rank_infos"]["TopRkIdx"], Json(1));
    const auto take = [this](int rank) { return marco_.Send("User/GetRankAcvRwd", {{"RkIdx", rank}}); };
    EXPECT_EQ(RefusalOf(take(2)), Code::NotAllowed);
    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    const Json paid = take(1);
    // RwdRkIdx follows the rewards paid and TopRkIdx the ranks reached. Claiming rank 1 again is
    // refused because it is already paid, as rank 2 was before because it was not reached.
    EXPECT_EQ(paid["user_rank_infos"]["RwdRkIdx"], Json(1));
    EXPECT_EQ(marco_.Goods(GoodsType::Gold), gold + 500);
    EXPECT_EQ(RefusalOf(take(1)), Code::NotAllowed);

    // Income raises the peerage as far as it reaches, and each rank reached pays in turn.
    server_->WithPlayer(marco_.UserId, [](Call& call) { AddProceeds(call, 60'000); });
    EXPECT_EQ(infos()["user_rank_infos"]["TopRkIdx"], Json(3));
    // Rank 3 is reached, but the reward for rank 2 is still unclaimed, so 3 has to wait for it.
    EXPECT_EQ(RefusalOf(take(3)), Code::NotAllowed);
    EXPECT_FALSE(RefusalOf(take(2)));
}

TEST_F(Rankings, TheLeagueSendsTheWinnerUpAtTheEndOfTheCycle) {
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        CatchUpLeague(call);
        call.Player.Profile.Edit().PeerageIdx = 5;
        AddProceeds(call, 1);
    });
    const Json league = marco_.Send("Social/GetRankUserList")["rank_lists"];
    ASSERT_TRUE(league.Has(std::to_string(marco_.UserId)));
    EXPECT_GT(league.Members().size(), 1u); // neighbours sail in the league too
    server_->WithPlayer(marco_.UserId, [](Call& call) { AddProceeds(call, 5'000'000'000); });

    const LeagueCycle cycle = CycleAt(Tables(options_.TablesFolder), Clock::LocalNow());
    Clock::Advance(cycle.End - Clock::LocalNow() + TimeSpan::FromMinutes(1));
    const Json after = marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}});
    // The winner moves a single step, from 5 to 6, despite the huge income, and the highest rank
    // reached moves along.
    EXPECT_EQ(after["users"]["RkIdx"], Json(6));
    EXPECT_EQ(after["user_rank_infos"]["TopRkIdx"], Json(6));
}

TEST_F(Rankings, ALeagueGroupHoldsAtMostTheMemberCountOfTheLeague) {
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        CatchUpLeague(call);
        call.Player.Profile.Edit().PeerageIdx = 5;
        FillLeague(call, 250, 5);
    });
    // 251 does not divide evenly by three: two groups get 84 members and one gets 83. The test
    // does not fix which group the player is dealt into, so both sizes pass.
    const Json league = marco_.Send("Social/GetRankUserList")["rank_lists"];
    EXPECT_TRUE(league.Has(std::to_string(marco_.UserId)));
    // 251 players, dealt into three groups.
    EXPECT_THAT(league.Members().size(), testing::AllOf(testing::Ge(83u), testing::Le(84u)));
}

TEST_F(Rankings, TheLeagueMovesPlayersAtTheLinesThatTheRankingShows) {
    // On rank 9 the next rank takes the winner up and sends those below place 50 down; the player is last but for
    // the richest. The richest who come back first, the winner among them, do not change how the league finished.
    struct Case {
        const char* Nickname;
        int Others;
        std::int64_t Income;
        // How many of the richest others catch up after the cycle has ended but before the
        // player's own request.
        int BackFirst;
        int After;
    };
    // Anna is last of 50, so place 50 still stays on rank 9. Bruno is last of 51, and place 51
    // goes down to 8. Clara out-earns her 50 others and goes up to 10. Dora stands where Bruno did
    // and must still go down, though three others come back before her.
    for (const Case& c : {Case{"Anna", 49, 1, 0, 9}, Case{"Bruno", 50, 1, 0, 8},
                          Case{"Clara", 50, 9'000'000'000, 0, 10}, Case{"Dora", 50, 1, 3, 8}}) {
        SCOPED_TRACE(c.Nickname);
        const TestClient player = NewPlayer(c.Nickname);
        std::vector<int> others;
        server_->WithPlayer(player.UserId, [&](Call& call) {
            CatchUpLeague(call);
            call.Player.Profile.Edit().PeerageIdx = 9;
            AddProceeds(call, c.Income);
            others = FillLeague(call, c.Others, 9);
        });
        const LeagueCycle cycle = CycleAt(Tables(options_.TablesFolder), Clock::LocalNow());
        Clock::Advance(cycle.End - Clock::LocalNow() + TimeSpan::FromMinutes(1));
        // Counts back from the end of the ids, so the richest come first: in Dora's case those
        // with 1049, 1048 and 1047.
        for (int n = 1; n <= c.BackFirst; ++n)
            server_->WithPlayer(others.end()[-n], [](Call& call) { CatchUpLeague(call); });
        // Send counts up Seq and so needs a client that is not const.
        TestClient again = player;
        EXPECT_EQ(again.Send("User/GetUserInfos", {{"ChkUserID", player.UserId}})["users"]["RkIdx"], Json(c.After));
    }
}

} // namespace
} // namespace server
