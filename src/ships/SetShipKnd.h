#pragma once

#include "base/EnumNames.h"

namespace game {

/// Into the ship storage, or out of it.
NAMED_ENUM(SetShipKnd, None, Keeping, Take);

} // namespace game
