#pragma once

#include "core/Singleton.h"

namespace game {

/// Ports, prices and voyages.
// TODO(voyage): only what others call is declared, and it does nothing yet.
class TradeManager : public Singleton<TradeManager> {};

} // namespace game
