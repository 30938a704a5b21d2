#pragma once

#include "core/Game.h"

namespace game {

/// The player's standing at a port.
// TODO(voyage): only what others use is declared.
class PortData {
public:
    int Point = 0;
};

} // namespace game
