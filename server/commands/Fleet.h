#pragma once

#include "server/frame/Call.h"

namespace server {

/// Ends a ship's build or voyage for lucky coins. It keeps its state, so that what ends is then taken as usual.
void FinishShipAtOnce(Call& call, int idx);

/// A ship given as a reward, its grade rolled by the chances of that luck index (those of the shipyard without a row):
/// to the first free dock, else to the ship storage, else refused.
void GiveShip(Call& call, int tableIdx, int shipLukIdx);

} // namespace server
