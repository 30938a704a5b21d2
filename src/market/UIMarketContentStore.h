#pragma once

#include "engine/canvas/Toggle.h"
#include "market/UIMarketContentBase.h"
#include "market/UIStoreListItem.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// The market's tab of products, sold for gold once research has opened them: one sub-tab for each product type.
class UIMarketContentStore : public UIMarketContentBase {
public:
    void Init(game::ItemType itemType) override;

    int selectStoreTab = -1;
    RowList<ItemTableData> storeDataList;

private:
    void InitToggles();
    void OnValueChangedStore(bool isOn, int index);
    void RefreshStoreList();
    void OnClickStoreItem(const UIStoreListItem& row);

    BoundList<Toggle> ToggleStoreList{this, "TabStore"};
    Bound<RecycleScrollRect> StoreScrollRect{this, "StoreScrollRect"};
};

} // namespace game
