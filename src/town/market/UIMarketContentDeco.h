#pragma once

#include "town/market/UIMarketListPage.h"

namespace game {

class UIMarketDecoListItem;

/// The market's tab of the decorations on sale now. A tap on one goes straight to placing it.
class UIMarketContentDeco : public UIMarketListPage {
public:
    void RefreshBuildingList() override;

private:
    static void OnClickMarketItem(const UIMarketDecoListItem& card);
    static void Buy(const RowPtr<BuildingBaseData>& row);
};

} // namespace game
