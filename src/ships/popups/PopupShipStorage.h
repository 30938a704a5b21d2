#pragma once

#include "ships/ShipData.h"
#include "ui/PopupBase.h"

namespace game {

class UIMyShipListItem;

/// Asks whether a ship goes into the storage or comes out of it; it also offers the ship's sale. Yes moves the
/// ship and No sells it, both with the ship; closing answers nothing.
class PopupShipStorage : public PopupBase {
public:
    void Open() override;
    bool CheckDeviceBack() override;
    void OnClickYes() override;

private:
    void OnClickSell();

    ShipDataPtr ship_;
    Bound<Text> m_InfoText{this, "TxtInfo"};
    Bound<Text> m_ArrowText{this, "TxtArrow"};
    Bound<Node> m_ArrowImg{this, "ImgArrow"};
    BoundList<Text> TxtInfoList{this, "TxtShipInfo"};
    Bound<Node> m_ListItemTr{this, "ListItemParent"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<Text> TxtYes{this, "TxtYes"};
    Handle<UIMyShipListItem> m_ShipItem;
    bool m_bInit = false;
};

} // namespace game
