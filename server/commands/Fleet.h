#pragma once

#include "server/frame/Call.h"

#include <array>

namespace server {

/// The chances of the four grades of a ship's luck, normal to unique, in hundredths of a percent.
using GradeOdds = std::array<int, 4>;

/// The chances of the grades that a package's or a reward's luck index gives; normal ones without its row.
GradeOdds LuckOdds(const Tables& tables, int shipLukIdx);

/// How many more ships the player has room for: at free berths, then in the ship storage.
int RoomForShips(const Call& call);

/// Gives the player a new ship of that type, its luck rolled by those odds: at the first free berth, else in the ship
/// storage, where it refuses the command when there is no room.
void GiveShip(Call& call, int tableIdx, const GradeOdds& odds);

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
