#pragma once

#include "server/frame/Call.h"

namespace server {

/// One turn of the league, and of the weekly ranking with it. Turns follow each other without gaps from the start
/// that the league's time row gives, each as long as it says.
struct LeagueCycle {
    std::int64_t Number = 0;
    base::DateTime Start;
    base::DateTime End;
};
LeagueCycle CycleAt(const Tables& tables, base::DateTime time);

/// Adds a trade's income to the player's week and total, and raises the peerage as far as the total reaches. The
/// trade commands call it.
void AddProceeds(Call& call, std::int64_t income);

/// Brings the player's week and rank up to now: at the end of a cycle the week starts again from nothing, and a
/// league rank goes up or down by the place that the player finished in.
void CatchUpLeague(Call& call);

/// Adds "user_rank_infos".
void SendRankInfos(Call& call);

/// What a trade ranking of the week or of all time, or the player's league, is made of.
base::Json TradeRanking(Call& call, bool weekly, int first, int last);
base::Json LeagueMembers(Call& call);

/// Pays the first-achievement reward of the rank after the last one paid, and counts it as paid.
void PayAchievement(Call& call, int rank);

} // namespace server
