#pragma once

#include "base/EnumNames.h"

namespace game {

/// The player's lands. `Tessara` holds the harbour.
NAMED_ENUM(LandKind, None, Tessara, Lido);

} // namespace game
