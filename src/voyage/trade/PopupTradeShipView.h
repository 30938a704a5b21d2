#pragma once

#include "data/rows/RowPtr.h"
#include "engine/canvas/Slider.h"
#include "ships/ShipData.h"
#include "ui/PopupBase.h"
#include "voyage/trade/UISailingShipListItem.h"

namespace game {

class ImmediateCompleteTableData;

/// A ship at sea: the leg it is on, how far it has come and how long it still sails, what its cargo should fetch, and
/// the price to be back at once. Pages through every ship at sea, and shows a ship's route on the trade map.
class PopupTradeShipView : public PopupBase {
public:
    static constexpr float ArrowSeconds = 0.35f;

    void Open() override;
    void SetSelectShipIndex(int index);
    void RefreshInfo();
    void RefreshDestination();
    void RefreshImmediateCompletePrice();
    void RefreshArrowActive();
    void OnClickArrow(int direction);
    void OnClickImmediateComplete();
    void OnClickViewRoot();

    ShipDataPtr targetShipData;
    std::vector<ShipDataPtr> shipDataList;
    int selectIndex = 0;
    game::TradeState tradeState = TradeState::None;
    bool isUpdate = false;
    double totalSec = 0;
    double returnSec = 0;
    RowPtr<ImmediateCompleteTableData> targetImmediateCompleteTableData;
    RowPtr<ImmediateCompleteTableData> nextImmediateCompleteTableData;
    std::int64_t immediateCompletePrice = 0;

private:
    void LateUpdate() override;
    Routine StartArrowAni(float aniTime);

    Bound<Text> TxtExpectedEarnings{this, "TxtExpectedEarnings"};
    Bound<Text> TxtStartPort{this, "TxtStartPort"};
    Bound<Text> TxtTargetPort{this, "TxtTargetPort"};
    BoundList<Image> ImgArrowList{this, "ImgArrow"};
    Bound<Image> ImgShip{this, "ImgShip"};
    Bound<Text> TxtShipName{this, "TxtShipName"};
    Bound<Slider> SliderTradeTime{this, "SliderTradeTime"};
    Bound<Text> TxtTradeTime{this, "TxtTradeTime"};
    Bound<CustomButton> BtnPrev{this, "BtnPrev"};
    Bound<CustomButton> BtnNext{this, "BtnNext"};
    Bound<CustomButton> BtnImmediateComplete{this, "BtnImmediateComplete"};
    Bound<CustomButton> BtnViewRoot{this, "BtnViewRoot"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Text> TxtImmediateCompletePrice{this, "TxtImmediateCompletePrice"};
};

} // namespace game
