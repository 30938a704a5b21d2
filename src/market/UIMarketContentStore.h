#pragma once

#include "market/UIMarketContentBase.h"

namespace game {

/// The market's tab of products.
// TODO(market): it only says that it is not open yet.
class UIMarketContentStore : public UIMarketContentBase {};

} // namespace game
