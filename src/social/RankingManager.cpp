/*
 * Keeps the ranking lists and rank indexes from the server's replies. A reply may carry just some
 * of the sections, and a missing one leaves the values held for it as they were. Each list that
 * arrives replaces the old one and is sorted and numbered here, and the HUD is refreshed once
 * everything has been read.
 */
#include "social/RankingManager.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "data/UserDataManager.h"
#include "shell/hud/UIHud.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(RankingManager);

RankingData::RankingData(game::RankingKind kind, const Json& element) : RankingKind(kind) {
    RecvBaseData(element);
    Proceeds = JsonDecode::To<std::int64_t>(JsonKey::income, element);
}

void RankingManager::Release() {
    Singleton::Release();
    myRankingDataDic.clear();
    rankingDatasDic.clear();
    TopRankIdx = 0;
    RewardRankIdx = 0;
}

void RankingManager::RecvServerData(const Json& recvData) {
    if (const Json* trade = recvData.Find(JsonKey::trade_rank)) {
        for (const auto& [name, section] : trade->Members()) {
            if (name == JsonKey::trade_week_rank)
                RecvTradeRank(RankingKind::WeeklyProceeds, section);
            else if (name == JsonKey::trade_total_rank)
                RecvTradeRank(RankingKind::CumulativeProceeds, section);
        }
    }
    if (const Json* infos = recvData.Find(JsonKey::user_rank_infos)) {
        TopRankIdx = JsonDecode::To<int>(JsonKey::TopRkIdx, *infos);
        RewardRankIdx = JsonDecode::To<int>(JsonKey::RwdRkIdx, *infos);
        QuilletRankIdx = JsonDecode::To<int>(JsonKey::QltRkIdx, *infos);
    }
    if (const Json* league = recvData.Find(JsonKey::rank_lists))
        RecvLeague(*league);
    if (UIHud* hud = UIManager::Instance().Hud)
        hud->RefreshInfoAll();
}

// The list and the player's own entry are read independently. The own place and income come from
// the server's separate record, not from the numbering done here, so a player outside the list can
// still have them.
void RankingManager::RecvTradeRank(RankingKind kind, const Json& section) {
    if (const Json* elements = section.Find(JsonKey::trade_rank_list)) {
        std::vector<RankingDataPtr>& list = rankingDatasDic[kind];
        list.clear();
        for (const Json& element : elements->Items())
            list.push_back(std::make_shared<RankingData>(kind, element));
        Number(list);
    }
    if (const Json* mine = section.Find(JsonKey::trade_user_rank)) {
        RankingDataPtr& own = myRankingDataDic[kind];
        // The entry is updated in place once it exists, so a pointer handed out earlier shows the
        // new values.
        if (!own)
            own = std::make_shared<RankingData>(kind, 0);
        own->SetRanking(JsonDecode::To<int>(JsonKey::rank, *mine));
        own->SetProceeds(JsonDecode::To<std::int64_t>(JsonKey::income, *mine));
    }
}

// The league has no separate record for the player. When the player is in the list, `own` becomes
// that very entry and shares the place that `Number` gave it.
void RankingManager::RecvLeague(const Json& section) {
    std::vector<RankingDataPtr>& list = rankingDatasDic[RankingKind::Peerage];
    list.clear();
    RankingDataPtr& own = myRankingDataDic[RankingKind::Peerage];
    if (!own)
        own = std::make_shared<RankingData>(RankingKind::Peerage, 0);
    for (const auto& [key, value] : section.Members())
        list.push_back(std::make_shared<RankingData>(RankingKind::Peerage, value));
    Number(list);
    const int self = UserDataManager::Instance().UserID;
    for (const RankingDataPtr& entry : list) {
        if (entry->UserID == self)
            own = entry;
    }
}

void RankingManager::Number(std::vector<RankingDataPtr>& list) {
    // The stable sort keeps entries with equal income in the order in which they were added.
    std::ranges::stable_sort(list, std::greater{}, &RankingData::Proceeds);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Incomes of 500, 300, 300 and 100 get places 1, 2, 2 and 4: a tie copies the place before
        // it, and the next lower income counts everyone above it.
        const bool tied = i > 0 && list[i]->Proceeds == list[i - 1]->Proceeds;
        list[i]->SetRanking(tied ? list[i - 1]->Ranking : static_cast<int>(i) + 1);
    }
}

RankingDataPtr RankingManager::GetMyRankingData(RankingKind kind) const {
    return base::ValueOr(myRankingDataDic, kind);
}

// The vector is a copy, but its entries are shared with the manager.
std::vector<RankingDataPtr> RankingManager::GetRankingDatas(RankingKind kind) const {
    return base::ValueOr(rankingDatasDic, kind);
}

} // namespace game
