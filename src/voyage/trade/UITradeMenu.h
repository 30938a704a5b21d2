#pragma once

#include "data/ItemData.h"
#include "data/rows/RowPtr.h"
#include "engine/canvas/Slider.h"
#include "ships/ShipData.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class PortData;
class PortTableData;

/// The departure for one port: choose a docked ship, see what its cargo would earn there and how long the voyage takes,
/// and send it off, with safe sailing or without.
class UITradeMenu : public UISingleton<UITradeMenu> {
public:
    void Init() override;
    void Open() override;

    void RefreshSailingInfo();
    void OnClickArrow(int direction);
    /// `safeSail` is 1 for safe sailing.
    void OnClickSailing(int safeSail);

    int SelectPosition() const { return selectPosition; }
    const ShipDataPtr& SelectShip() const { return shipData; }

private:
    void RefreshArrows();
    void SendTrade(const ShipData& ship, int safeSail, bool withSound);
    void Repair(int safeSail);

    int portIdx = 0;
    std::shared_ptr<PortData> portData;
    RowPtr<PortTableData> portTableData;
    std::vector<ShipDataPtr> shipDataList;
    int selectPosition = 0;
    ShipDataPtr shipData;
    std::vector<ItemDataPtr> itemList;
    int itemCnt = 0;

    Bound<Image> ImgPort{this, "ImgPort"};
    Bound<Text> TxtPortName{this, "TxtPortName"};
    Bound<Text> TxtPortPoint{this, "TxtPortPoint"};
    Bound<Image> ImgShip{this, "ImgShip"};
    BoundList<Text> TxtInfoTitleList{this, "TxtInfoTitle"};
    BoundList<Text> TxtInfoList{this, "TxtInfo"};
    Bound<Node> TxtEmpty{this, "TxtEmpty"};
    Bound<RecycleScrollRect> ScrollItem{this, "ScrollItem"};
    Bound<CustomButton> BtnPrev{this, "BtnPrev"};
    Bound<CustomButton> BtnNext{this, "BtnNext"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnSail{this, "BtnSail"};
    Bound<CustomButton> BtnSafeSail{this, "BtnSafeSail"};
    Bound<Text> TxtSafeSailPrice{this, "TxtSafeSailPrice"};
    Bound<CustomButton> BtnChangeItem{this, "BtnChangeItem"};
    Bound<Slider> SliderDurability{this, "SliderDurability"};
};

} // namespace game
