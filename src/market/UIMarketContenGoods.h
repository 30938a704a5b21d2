#pragma once

#include "engine/canvas/Toggle.h"
#include "market/UIMarketContentBase.h"

namespace game {

/// The market's tab of diamonds, gold and lucky coins.
// TODO(market): it has its three sub-tabs, and only says that it is not open yet.
class UIMarketContenGoods : public UIMarketContentBase {
public:
    std::vector<Handle<Toggle>> ToggleGoodsList;

private:
    void OnCreate() override;
};

} // namespace game
