#pragma once

#include "ships/ShipData.h"
#include "ships/screens/UIMyShipListItem.h"
#include "ships/screens/UIShipContentBase.h"
#include "ui/PopupResult.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// The storage's page of the ship screen: the docks beside the ship storage, to move ships between them, to sell
/// from either, and to buy more places in both.
class UIShipContentStorage : public UIShipContentBase {
public:
    void Init(int shipIdx) override;

    std::vector<ShipDataPtr> shipDataList;
    std::vector<ShipDataPtr> storageShipDataList;

private:
    void RefreshShipDataList();
    void LateUpdate() override;
    void OnClickMyShipItem(UIMyShipListItem& row);
    void OnClickStorageShipItem(UIMyShipListItem& row);
    void SetShipStorageDel(PopupResult result, const ShipDataPtr& ship);
    void SetShipTakeDel(PopupResult result, const ShipDataPtr& ship);
    static void OpenStorageQuestion(const ShipDataPtr& ship, std::function<void(PopupResult, ShipDataPtr)> answered);
    static void ClearNewMark(UIMyShipListItem& row);
    static void Receive_ShipStorage(const Json& reply);
    /// Asks with the price, then sells by that command.
    static void AskSale(const ShipDataPtr& ship, std::function<void()> sell);

    Bound<RecycleScrollRect> ScrollShip{this, "ScrollShip"};
    Bound<RecycleScrollRect> StorageScrollShip{this, "StorageScrollShip"};
    Bound<Text> m_MyShipText{this, "TxtMyShip"};
    Bound<Text> m_StorageText{this, "TxtStorage"};
};

} // namespace game
