#pragma once

#include "server/frame/Call.h"

namespace server {

/// Ends a ship's build or voyage for lucky coins. It keeps its state, so that what ends is then taken as usual.
void FinishShipAtOnce(Call& call, int idx);

/// A new ship of that type at the first free berth, with luck rolled as at the shipyard, ready to sail. Refuses when
/// every dock is taken.
Ship& LaunchShip(Call& call, int tableIdx);
/// Whether a dock is free for one more ship.
bool HasFreeBerth(const Player& player);
/// What a ship of that type sells for.
std::int64_t ShipSellPrice(const Tables& tables, int tableIdx);

} // namespace server
