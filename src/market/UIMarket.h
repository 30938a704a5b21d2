#pragma once

#include "engine/canvas/Toggle.h"
#include "market/UIMarketContentBase.h"
#include "ui/UIBase.h"

namespace game {

/// The market, and its tabs.
// TODO(market): only what others call is declared, and it does nothing yet.
class UIMarket : public UISingleton<UIMarket> {
public:
    void RefreshMarketContent() {}

    std::vector<Handle<Toggle>> ToggleMarketList;
    std::vector<Handle<UIMarketContentBase>> marketContentList;
    int SelectMaretTab = -1;
};

} // namespace game
