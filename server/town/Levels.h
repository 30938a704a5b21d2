#pragma once

#include "server/frame/Call.h"

namespace server {

/// Adds any goods. Experience and stars raise the level and the town rank as far as they reach, except that a gain
/// of experience stops at each level that opens a story in the client, so that the client sees that level; the rest
/// carries the player on with the next gain.
void Earn(Call& call, GoodsType goods, std::int64_t amount);
/// The same without those stops, for a town that the server grows by itself.
void EarnAtOnce(Call& call, GoodsType goods, std::int64_t amount);

/// Stars are both a price and the measure of the town rank, so those that the present rank rests on are never taken.
void SpendStars(Call& call, int count);

} // namespace server
