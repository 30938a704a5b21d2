#pragma once

#include "server/frame/Call.h"

namespace server {

/// A place on a land, given by the footprint's lowest cell.
struct Spot {
    int X = 0;
    int Y = 0;
    bool Mirrored = false;
};

/// The design row of a building or a decoration. Any other type refuses the command.
const Row& RowOf(const Tables& tables, ItemType type, int tableIdx);
/// The design row of anything placed: for the warehouse and the exchange, that of their level.
const Row& RowOf(const Tables& tables, const Placed& placed);

/// The side of its square footprint.
int SizeOf(const Tables& tables, const Placed& placed);
void MoveTo(Placed& placed, const Spot& spot);

/// The first place, from the back of the land, where a square of that side fits among what stands there.
std::optional<Spot> FindRoom(const Call& call, LandKind land, int size);

/// Refuses the command unless everything on the land lies inside it and nothing overlaps. A command makes its changes
/// first and checks afterwards, so that buildings may swap places.
void CheckLayout(const Call& call, LandKind land);

} // namespace server
