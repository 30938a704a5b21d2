/*
 * Sends ranking replies through UserDataManager and reads the lists, the own entry and the reward
 * indexes back from RankingManager. Trade wraps a section as one of the two trade lists, and Ranks
 * turns a list into its place numbers, so that order and shared places can be compared at once.
 */
#include "social/RankingManager.h"
#include "tests/support/ClientFixture.h"

namespace game {
namespace {

struct RankingStore : ClientFixture {
    static RankingManager& Ranking() { return RankingManager::Instance(); }

    static Json Entry(int userId, std::int64_t income) {
        return Json::Map({{"UserID", userId}, {"NkNm", "Someone"}, {"income", income}});
    }
    static void Apply(Json reply) { UserDataManager::Instance().RecvServerData(reply); }
    static Json Trade(std::string_view kind, Json section) {
        return Json::Map({{"trade_rank", Json::Map({{kind, std::move(section)}})}});
    }
    static std::vector<int> Ranks(RankingKind kind) {
        std::vector<int> ranks;
        for (const RankingDataPtr& entry : Ranking().GetRankingDatas(kind))
            ranks.push_back(entry->Ranking);
        return ranks;
    }
};

TEST_F(RankingStore, ListsAreNumberedWithSharedPlacesAndIncomesBeyond32Bits) {
    // 2 to the power of 33 is 8589934592, which no 32-bit integer can hold.
    const std::int64_t huge = std::int64_t{1} << 33;
    // The list comes unsorted. By income it is 900, 700, 700, 500, which gives the places 1, 2, 2,
    // 4: equal incomes share a place and the next one is skipped.
    Apply(
        Trade("trade_week_rank",
              Json::Map({{"trade_rank_list", Json::List({Entry(1, 700), Entry(2, 900), Entry(3, 500), Entry(4, 700)})},
                         {"trade_user_rank", Json::Map({{"rank", 4}, {"income", huge}})}})));
    EXPECT_EQ(Ranks(RankingKind::WeeklyProceeds), (std::vector{1, 2, 2, 4}));
    EXPECT_EQ(Ranking().GetRankingDatas(RankingKind::WeeklyProceeds).front()->UserID, 2);
    EXPECT_EQ(Ranking().GetMyRankingData(RankingKind::WeeklyProceeds)->Proceeds, huge);

    // The own entry alone leaves the list; the other trade list is untouched.
    Apply(Trade("trade_week_rank", Json::Map({{"trade_user_rank", Json::Map({{"rank", 1}, {"income", 5}})}})));
    EXPECT_EQ(Ranks(RankingKind::WeeklyProceeds).size(), 4u);
    // With three equal incomes all share place 1.
    Apply(Trade("trade_total_rank",
                Json::Map({{"trade_rank_list", Json::List({Entry(1, 500), Entry(2, 500), Entry(3, 500)})}})));
    EXPECT_EQ(Ranks(RankingKind::CumulativeProceeds), (std::vector{1, 1, 1}));
    EXPECT_EQ(Ranks(RankingKind::WeeklyProceeds).size(), 4u);
}

TEST_F(RankingStore, TheLeagueFindsThePlayerAndTheRewardIndexesComeFromAnyReply) {
    // The league lists somebody else only; the own entry can still be read and has place 0,
    // meaning not placed.
    Apply(Json::Map({{"rank_lists", Json::Map({{"7", Entry(7, 10)}})}}));
    EXPECT_EQ(Ranking().GetMyRankingData(RankingKind::Peerage)->Ranking, 0);
    // Now the player, 42, is in the league, and an income of 30 against 10 gives place 1. The
    // reward indexes arrive in a section of their own beside the list.
    Apply(Json::Map({{"rank_lists", Json::Map({{"7", Entry(7, 10)}, {"42", Entry(42, 30)}})},
                     {"user_rank_infos", Json::Map({{"TopRkIdx", 5}, {"RwdRkIdx", 2}})}}));
    EXPECT_EQ(Ranking().GetMyRankingData(RankingKind::Peerage)->Ranking, 1);
    EXPECT_EQ(Ranking().TopRankIdx, 5);
    EXPECT_EQ(Ranking().RewardRankIdx, 2);
    // Release clears the indexes as well as the lists.
    Ranking().Release();
    EXPECT_EQ(Ranking().TopRankIdx, 0);
    EXPECT_TRUE(Ranking().GetRankingDatas(RankingKind::Peerage).empty());
}

} // namespace
} // namespace game
