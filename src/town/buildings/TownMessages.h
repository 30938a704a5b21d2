#pragma once

#include "core/TextCategory.h"

/// What the town's buildings and their registry tell the player.
namespace game::TownMessages {

/// A popup that closes by itself.
void Hint(TextCategory category, int idx);
/// The storage can take no more copies of a building.
void TellStorageFull();
void TellNoFreePlace();

} // namespace game::TownMessages
