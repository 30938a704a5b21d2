#pragma once

#include "core/Game.h"

namespace game {

class Building;

/// What a tap does, by what it landed on.
namespace TownTaps {

/// A tap on open ground, where `picked` is null, puts the lifted building down.
void InEditMode(const Building* picked);
/// `wasPressed`: the finger also came down on one of the player's buildings.
void OnBuilding(Building& building, bool wasPressed);
/// The port, the ships, the shipyard and the lucky draw: all that lie under the point react.
void OnHarbour(Vec2 worldPoint);

} // namespace TownTaps
} // namespace game
