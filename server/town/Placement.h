#pragma once

#include "server/town/Layout.h"

namespace server {

/// Puts a building or a decoration on a land and starts its timer, without asking for a price or a limit.
Placed& Place(Call& call, ItemType type, int tableIdx, LandKind land, const Spot& spot);

void BuyBuilding(Call& call, ItemType type, int tableIdx, GoodsType payment, LandKind land, const Spot& spot);
void SellBuilding(Call& call, ItemType type, int idx);
void StoreBuilding(Call& call, ItemType type, int idx);

void TakeStored(Call& call, int storageIdx, LandKind land, const Spot& spot);
void SellStored(Call& call, int storageIdx, int count);

} // namespace server
