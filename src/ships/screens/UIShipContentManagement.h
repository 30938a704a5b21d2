#pragma once

#include "data/rows/RowPtr.h"
#include "engine/canvas/Slider.h"
#include "ships/ShipData.h"
#include "ships/screens/UIMyShipListItem.h"
#include "ships/screens/UIShipContentBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class ImmediateCompleteTableData;

/// The four commands of a docked ship, in the order of their buttons.
NAMED_ENUM(ShipCommand, ChangeName, Repair, Upgrade, Sell, Max);

/// The docks' page of the ship screen: a list of the docks, and the selected ship's panel with its timer and commands.
class UIShipContentManagement : public UIShipContentBase {
public:
    void Init(int shipIdx) override;

    void RefreshMyShipList();
    void RefreshItemCursor();
    void RefreshShipInfo();
    /// Selects the ship being built, from the end of the list.
    void SetInBuildShipData();
    /// Selects the ship being built, when there is one.
    void RefreshBuildShipInfo();
    void OnClickMyShipItem(UIMyShipListItem& row);

    ShipDataPtr targetShipData;
    /// Real ships, then a placeholder for each free dock and one for buying another.
    std::vector<ShipDataPtr> shipDataList;

private:
    void SetGlobalText();
    void RefreshShipDataList();
    void RefreshWaitInfo();
    void RefreshShipName();
    void RefreshImmediateCompletePrice();
    /// Selects that ship, as the store holds it now, and shows it.
    void Reselect(int idx);
    void LateUpdate() override;
    void UpdateTimer();

    void OnClickCommand();
    void OnClickShipCommand(ShipCommand command);
    void OnClickImmediateComplete();
    void OnClickBuildImmediateComplete();
    /// Asks, and finishes the timer at that price.
    void AskImmediateComplete(const ImmediateCompleteTableData& row, std::function<void(const Json&)> received);
    void OnClickReceive();

    MyShipState myShipState = MyShipState::AnyState;
    bool isUpdate = false;
    double totalSec = 0;
    RowPtr<ImmediateCompleteTableData> targetImmediateCompleteTableData;
    RowPtr<ImmediateCompleteTableData> nextImmediateCompleteTableData;
    std::int64_t immediateCompletePrice = 0;
    int myShipCnt = 0;

    Bound<CustomButton> BtnCommand{this, "BtnCommand"};
    Bound<Text> TxtCommand{this, "TxtCommand"};
    Bound<Node> ObjBuildShipPlace{this, "ObjBuildShipPlace"};
    Bound<Image> ImgBuildShip{this, "ImgBuildShip"};
    Bound<Node> TxtEmpty{this, "TxtEmpty"};
    Bound<Node> ObjTargetShip{this, "ObjTargetShip"};
    Bound<Image> ImgTargetShip{this, "ImgTargetShip"};
    Bound<Node> ObjTargetShipInfo{this, "ObjTargetShipInfo"};
    Bound<Text> TxtShipName{this, "TxtShipName"};
    Bound<Slider> ImgDurability{this, "ImgDurability"};
    BoundList<Text> TxtInfoList{this, "TxtInfo"};
    Bound<Node> objNoShip{this, "objNoShip"};
    Bound<Node> ObjTradeShip{this, "ObjTradeShip"};
    Bound<Image> ImgTradeShip{this, "ImgTradeShip"};
    Bound<Node> ObjTradeShipInfo{this, "ObjTradeShipInfo"};
    Bound<Text> TxtTradeTitle{this, "TxtTradeTitle"};
    Bound<Slider> TradeTimeGuage{this, "TradeTimeGuage"};
    Bound<Text> TxtTradeTime{this, "TxtTradeTime"};
    Bound<Text> TxtExpectedEarnings{this, "TxtExpectedEarnings"};
    Bound<Text> TxtImmediateCompletePrice{this, "TxtImmediateCompletePrice"};
    Bound<CustomButton> BtnImmediateComplete{this, "BtnImmediateComplete"};
    Bound<Node> ObjBuildInfo{this, "ObjBuildInfo"};
    Bound<Text> TxtLoadageValue{this, "TxtLoadageValue"};
    Bound<Text> TxtSpeedValue{this, "TxtSpeedValue"};
    Bound<Slider> ImgBuildTime{this, "ImgBuildTime"};
    Bound<Text> TxtBuildTime{this, "TxtBuildTime"};
    Bound<CustomButton> BtnBuildImmediateComplete{this, "BtnBuildImmediateComplete"};
    Bound<Text> TxtBuildImmediateCompletePrice{this, "TxtBuildImmediateCompletePrice"};
    Bound<CustomButton> BtnReceive{this, "BtnReceive"};
    Bound<RecycleScrollRect> ScrollShip{this, "ScrollShip"};
    Bound<Node> objBtnCommand{this, "objBtnCommand"};
    BoundList<CustomButton> BtnCommandList{this, "BtnShipCommand"};
};

} // namespace game
