#pragma once

#include "server/frame/Call.h"

namespace server {

/// Adds any goods. Experience and stars raise the level and the town rank as far as they reach.
void Earn(Call& call, GoodsType goods, std::int64_t amount);

/// Stars are both a price and the measure of the town rank, so those that the present rank rests on are never taken.
void SpendStars(Call& call, int count);

} // namespace server
