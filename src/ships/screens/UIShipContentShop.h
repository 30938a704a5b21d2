#pragma once

#include "data/rows/RowFwd.h"
#include "data/rows/RowPtr.h"
#include "ships/screens/UIShipContentBase.h"
#include "ships/screens/UIShipShopListItem.h"
#include "ui/PopupResult.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// The shipyard's page of the ship screen: a card for each way to pay for each ship on offer.
class UIShipContentShop : public UIShipContentBase {
public:
    void Init(int shipIdx) override;
    void set_MoveScroll(int value) override;
    void RefreshShipList();

    /// In table order.
    RowList<ShipPriceTableData> shipPriceDataList;

private:
    void LateUpdate() override;
    void OnClickShipShopItem(const UIShipShopListItem& card);
    void ShipMakeResult(PopupResult result, const std::any& param);

    Bound<Text> TxtBuildPossibleCnt{this, "TxtBuildPossibleCnt"};
    Bound<RecycleScrollRect> ScrollShipShop{this, "ScrollShipShop"};
};

} // namespace game
