#pragma once

#include "market/UIMarketContentBase.h"

namespace game {

/// The market's tab of packages.
// TODO(market): it only says that it is not open yet.
class UIMarketContentPackage : public UIMarketContentBase {};

} // namespace game
