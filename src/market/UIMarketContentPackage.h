#pragma once

#include "market/UIMarketContentBase.h"
#include "market/UIPackageListItem.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// The market's tab of packages: bundles of goods, products and ships, offered inside their buying window.
class UIMarketContentPackage : public UIMarketContentBase {
public:
    void Init(game::ItemType itemType) override;

    RowList<ShopTableData> m_pPackageDataList;
    /// The row being bought.
    RowPtr<ShopTableData> nowBuyShopTable;

private:
    void RefreshPackageList();
    void OnClickShopItem(const RowPtr<ShopTableData>& row);
    void Buy();

    Bound<RecycleScrollRect> ScrollRectMarket{this, "ScrollRectMarket"};
};

} // namespace game
