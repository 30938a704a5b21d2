#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Sells one more place in the ship storage, for diamonds. Yes means the player can pay; the opener buys.
class PopupAddShipStorageSlot : public PopupBase {
public:
    void Open() override;

private:
    void OnClickBuy();

    Bound<Text> TxtNowCnt{this, "TxtNowCnt"};
    Bound<Text> TxtNextCnt{this, "TxtNextCnt"};
    Bound<Text> TxtDiaPrice{this, "TxtDiaPrice"};
    Bound<Node> RectTrBuyDia{this, "BtnBuyDia"};
    Bound<CustomButton> BtnBuyDia{this, "BtnBuyDia"};
    Bound<CustomButton> BtnCancel{this, "BtnCancel"};
    int m_nBuyPrice = 0;
};

} // namespace game
