#pragma once

#include "core/Game.h"

namespace game {

class ShipTableData;

/// A title's text index in the category Ship, and the value shown beside it.
using ShipFact = std::pair<int, std::string>;

/// Fills the part "ShipFacts" of a popup: the name, the type's picture fitted into its frame, and three values.
void ShowShipFacts(const Node& popup, std::string_view name, const ShipTableData& row,
                   const std::array<ShipFact, 3>& facts);

/// Battle strength, speed and hold of the type.
std::array<ShipFact, 3> TypeFacts(const ShipTableData& row);

} // namespace game
