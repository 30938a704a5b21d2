#pragma once

#include "base/EnumNames.h"

namespace platform {

/// Where the placeholder ads break down, for trying out the game's answer to it. With `Stall` a load hangs for as
/// long as it is set. The settings file writes it in lower case.
NAMED_ENUM(AdFailure, None, Load, Stall, Show);

} // namespace platform
