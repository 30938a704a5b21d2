#pragma once

#include "server/frame/Call.h"

namespace server {

/// Gives the player goods or products. A gift of products may overfill the warehouse.
void Grant(Call& call, ItemType type, int idx, std::int64_t count);

/// Grants what the row's columns ItemType, ItemIdx and Cnt name.
void Grant(Call& call, const Row& reward);

/// Starts the daily counters afresh if they belong to an earlier day.
void CatchUpDay(Call& call);

/// Counts a view of the kind's video, which the day's count and the pause after the last view must allow.
const AdViews& TakeAdView(Call& call, ADKind kind);

void ShowADRwd(Call& call);
void GetCooponReward(Call& call);
void GetPushRwd(Call& call);

} // namespace server
