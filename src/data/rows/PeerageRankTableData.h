#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

/// A rank of the peerage league.
class PeerageRankTableData {
public:
    explicit PeerageRankTableData(JsonDecoder& row);

    SpritePtr GetPeereageIcon() const { return IconOf(Idx); }
    /// The medal of a rank, which rank 0, no rank yet, has too.
    static SpritePtr IconOf(int idx);
    /// The names of this rank's holders are drawn in the crown's colour.
    bool IsCrown() const { return UpRank == 1 && NeedProceeds == 0; }

    int Idx;
    int NeedProceeds;
    /// How many are promoted, and how many demoted.
    int UpRank;
    int DownRank;
};

/// The league's clock.
class PeerageTimeTableData {
public:
    explicit PeerageTimeTableData(JsonDecoder& row);

    DateTime RankStartTime;
    int RankCycleMin;
    int RankMemberCnt;
};

/// The rewards of a band of places.
class PeerageRankRewardTableData {
public:
    static constexpr int NoEnd = -1;

    PeerageRankRewardTableData(int idx, int ranking) : Idx(idx), Ranking(ranking) {}

    void AddRewardItem(const ItemData& item) { RewardItems.push_back(item); }
    void SetEndRaning(int endRanking) { EndRanking = endRanking; }

    int Idx;
    int Ranking;
    int EndRanking = NoEnd;
    std::vector<ItemData> RewardItems;
};

/// The rewards for first reaching a rank.
class PeerageRankAchieveRewardTableData {
public:
    explicit PeerageRankAchieveRewardTableData(int idx) : Idx(idx) {}

    void AddRewardItem(const ItemData& item) { RewardItems.push_back(item); }

    int Idx;
    std::vector<ItemData> RewardItems;
};

} // namespace game
