#pragma once

#include "engine/canvas/Toggle.h"
#include "market/UIMarketContentBase.h"

namespace game {

/// The market's tab of diamonds, gold and lucky coins.
// TODO(market): only what others call is declared, and it does nothing yet.
class UIMarketContenGoods : public UIMarketContentBase {
public:
    std::vector<Handle<Toggle>> ToggleGoodsList;
};

} // namespace game
