#pragma once

#include "town/BuildingData.h"

namespace game {

/// Sees to it that the building's next level will fit, by sending it to a free place when it must. When the land has
/// none, it tells the player and answers false. The cells stay marked for the footprint that the building has now.
bool MakeRoomForUpgrade(const BuildingDataPtr& building, const BuildingBaseData& next);

} // namespace game
