#pragma once

#include "town/market/UIMarketListPage.h"

namespace game {

class UIMarketExpansionListItem;

/// The market's tab that sells larger lands.
class UIMarketContentExpansion : public UIMarketListPage {
public:
    void RefreshBuildingList() override;
    /// Land rows have no index to scroll to.
    void set_MoveScroll(int /*tableID*/) override {}

private:
    static void OnClickMarketItem(const UIMarketExpansionListItem& card);
    static void Offer(const RowPtr<BuildingBaseData>& row);
    static void Buy(const RowPtr<BuildingBaseData>& row);
};

} // namespace game
