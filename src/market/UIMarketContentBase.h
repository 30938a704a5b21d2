#pragma once

#include "core/Game.h"

namespace game {

/// The base of the market's tab pages.
// TODO(market): only what others call is declared, and it does nothing yet.
class UIMarketContentBase : public Component {};

} // namespace game
