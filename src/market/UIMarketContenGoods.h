#pragma once

#include "engine/canvas/Toggle.h"
#include "market/UIGoodstListItem.h"
#include "market/UIMarketContentBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// The market's tab of diamonds, gold and lucky coins: one sub-tab for each, whose rows are bought through the store,
/// for a video, or for goods.
class UIMarketContenGoods : public UIMarketContentBase {
public:
    void Init(game::ItemType itemType) override;

    /// Switching one on shows its goods.
    std::vector<Handle<Toggle>> ToggleGoodsList;
    int selectGoodsTab = -1;
    RowList<ShopTableData> goodsDatas;

private:
    void OnCreate() override;
    void InitToggles();
    void OnValueChangedGoods(bool isOn, int index);
    void RefreshGoodsList();
    void OnClickShopItem(const RowPtr<ShopTableData>& row);
    void WatchForDiamonds();
    void BuyForGoods(const RowPtr<ShopTableData>& row);
    /// Shows what the reply brought, applies it and redraws the market.
    static void RecvPurchase(const Json& reply);

    Bound<RecycleScrollRect> ScrollGoods{this, "ScrollGoods"};
};

} // namespace game
