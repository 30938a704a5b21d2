/*
 * Holds the two table rows behind a shipyard card and the callback that a click runs. The callback
 * receives the card itself, so it can read the rows and IsLock from it.
 */
#pragma once

#include "data/rows/RowPtr.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class ShipPriceTableData;
class ShipTableData;

/// A card of the shipyard: one way to pay for a type of ship.
class UIShipShopListItem : public ListItem {
public:
    using Action = std::function<void(UIShipShopListItem&)>;

    void Init(RowPtr<game::ShipPriceTableData> row, Action action);
    void OnClickItem();

    /// The player's level is below the row's.
    bool IsLock() const { return isLock_; }

    // Null when the lookup for the price row finds no ship type. The member hides the class of the
    // same name, hence the game:: before the type.
    RowPtr<game::ShipTableData> ShipTableData;
    RowPtr<game::ShipPriceTableData> ShipPriceTableData;

private:
    void OnCreate() override;

    Action onClick;
    // Worked out in Init from the player's level at that moment; a later rise in level reaches it
    // only through another Init.
    bool isLock_ = false;
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Image> ImgShipIcon{this, "ImgShipIcon"};
    Bound<Node> ImgEvent{this, "ImgEvent"};
    Bound<Node> ImgEventMagic{this, "ImgEventMagic"};
    Bound<Node> ImgLock{this, "ImgLock"};
    Bound<Node> PriceObj{this, "PriceObj"};
    Bound<Node> priceLocked_{this, "PriceLocked"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtSubTitle{this, "TxtSubTitle"};
    Bound<Node> RectTrInfoList{this, "InfoList"};
    Bound<Text> TxtStorageValue{this, "TxtStorageValue"};
    Bound<Text> TxtSpeed{this, "TxtSpeed"};
    Bound<Text> TxtBuildTime{this, "TxtBuildTime"};
    Bound<Image> ImgBuyItem{this, "ImgBuyItem"};
    Bound<Text> TxtBuyItemCnt{this, "TxtBuyItemCnt"};
};

} // namespace game
