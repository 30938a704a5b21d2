#pragma once

#include "base/EnumNames.h"

namespace game {

/// The state of a building's or a ship's timer. In a filter, `Max` means all of them.
NAMED_ENUM(TimeKind, Wait, InBuild, InProgress, Max);

} // namespace game
