#pragma once

#include "ships/ShipData.h"

namespace game::ship_lists {

/// Idle ships first, then ships whose type is known.
bool DockOrder(const ShipDataPtr& a, const ShipDataPtr& b);
/// Ships whose type is known first.
bool StorageOrder(const ShipDataPtr& a, const ShipDataPtr& b);
/// Pads the list with a free slot up to `owned`, then adds the buy-a-slot row while it is shorter than `most`. A
/// placeholder's index is its position in the list, from 1.
void AppendPlaceholders(std::vector<ShipDataPtr>& list, std::int64_t owned, int most, bool inStorage);
/// A real ship, not a placeholder.
bool IsShip(const ShipDataPtr& ship);
/// Grade (in the shade for its light plate), hold, speed, luck and repair discount, the last empty when the ship has
/// none.
std::array<std::string, 5> InfoLines(const ShipData& ship);

} // namespace game::ship_lists
