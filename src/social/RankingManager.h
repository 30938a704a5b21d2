#pragma once

#include "core/Singleton.h"
#include "data/UserData.h"

namespace game {

/// The ranking lists; also the tabs of the ranking screen. -1 marks a divider row of the league list.
NAMED_ENUM(RankingKind, None = -1, WeeklyProceeds, CumulativeProceeds, Peerage);

/// One ranked player.
class RankingData : public UserData {
public:
    RankingData() = default;
    /// From an element of a list: the profile and "income".
    RankingData(game::RankingKind kind, const Json& element);
    /// A divider row, which carries only a place.
    RankingData(game::RankingKind kind, int ranking) : RankingKind(kind), Ranking(ranking) {}

    void SetRanking(int ranking) { Ranking = ranking; }
    void SetProceeds(std::int64_t proceeds) { Proceeds = proceeds; }

    game::RankingKind RankingKind = game::RankingKind::WeeklyProceeds;
    /// Read in 64 bits: a good week's income passes what 32 bits hold.
    std::int64_t Proceeds = 0;
    int Ranking = 0;
};

using RankingDataPtr = std::shared_ptr<RankingData>;

/// The last ranking lists that the server sent, numbered here, with the player's own entry of each, and the peerage
/// ranks that the player has reached and been paid for.
class RankingManager : public Singleton<RankingManager> {
public:
    void Release() override;
    void RecvServerData(const Json& recvData);

    /// Null when none is held.
    RankingDataPtr GetMyRankingData(RankingKind kind) const;
    /// A new empty list when none is held.
    std::vector<RankingDataPtr> GetRankingDatas(RankingKind kind) const;

    /// The highest peerage rank reached, and the last whose first-achievement reward was taken.
    int TopRankIdx = 0;
    int RewardRankIdx = 0;
    int QuilletRankIdx = 0;

private:
    void RecvTradeRank(RankingKind kind, const Json& section);
    void RecvLeague(const Json& section);
    /// Best first, with equal incomes sharing a place.
    static void Number(std::vector<RankingDataPtr>& list);

    std::map<RankingKind, RankingDataPtr> myRankingDataDic;
    std::map<RankingKind, std::vector<RankingDataPtr>> rankingDatasDic;
};

} // namespace game
