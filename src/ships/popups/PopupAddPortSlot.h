#pragma once

#include "data/rows/RowFwd.h"
#include "data/rows/RowPtr.h"
#include "ui/PopupBase.h"

namespace game {

class PortSlotTableData;

/// Sells the next dock for diamonds or gold. Yes carries the goods chosen; the opener buys with them.
class PopupAddPortSlot : public PopupBase {
public:
    void Open() override;

private:
    void OnClickBuy(int itemIdx);

    RowList<PortSlotTableData> portSlotTableDataList;
    Bound<Text> TxtNowCnt{this, "TxtNowCnt"};
    Bound<Text> TxtNextCnt{this, "TxtNextCnt"};
    Bound<Text> TxtGoldPrice{this, "TxtGoldPrice"};
    Bound<Text> TxtDiaPrice{this, "TxtDiaPrice"};
    Bound<Text> TxtUserGold{this, "TxtUserGold"};
    Bound<Text> TxtUserDia{this, "TxtUserDia"};
    Bound<Node> RectTrBuyGold{this, "BtnBuyGold"};
    Bound<Node> RectTrBuyDia{this, "BtnBuyDia"};
    Bound<CustomButton> BtnBuyGold{this, "BtnBuyGold"};
    Bound<CustomButton> BtnBuyDia{this, "BtnBuyDia"};
    Bound<CustomButton> BtnCancel{this, "BtnCancel"};
};

} // namespace game
