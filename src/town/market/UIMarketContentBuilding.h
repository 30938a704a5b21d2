#pragma once

#include "town/market/UIMarketListPage.h"
#include "ui/PopupResult.h"

namespace game {

class UIMarketBuildingListItem;

/// The market's tab of production buildings. It sends nothing: a building is paid for when it is placed.
class UIMarketContentBuilding : public UIMarketListPage {
public:
    void RefreshBuildingList() override;

private:
    void OnCardFilled(UIMarketListItem& card) override;
    static void OnClickMarketItem(const UIMarketBuildingListItem& card);
    static void ExplainLimit(const BuildingBaseData& row);
    static void CreateBuildResultDel(PopupResult result, const std::any& param);
};

} // namespace game
