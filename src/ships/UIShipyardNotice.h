#pragma once

#include "core/Game.h"

namespace game {

/// The notice over the shipyard.
// TODO(ships): only what others call is declared, and it does nothing yet.
class UIShipyardNotice : public Component {};

} // namespace game
