#pragma once

#include "ships/ShipData.h"
#include "ui/PopupBase.h"

namespace game {

/// Presents a ship that the player has just received, built, won or mailed, and marks it new.
class PopupCreateShipComplete : public PopupBase {
public:
    /// Presents the ship that the reply delivers; once the player has seen it, applies the whole reply, which keeps
    /// the ship's new mark, and runs `then`.
    static void Present(const ShipDataPtr& ship, const Json& reply, std::function<void()> then = {});

    void Open() override;

private:
    Bound<Text> TxtOk{this, "TxtOk"};
    Bound<Text> TxtGrade{this, "TxtGrade"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtShipName{this, "TxtShipName"};
    Bound<Image> ImgShip{this, "ImgShip"};
    Bound<Node> RectTrShipInfo{this, "ShipInfo"};
    BoundList<Node> ObjShipInfoList{this, "ShipInfoLine"};
    Bound<Text> TxtLoadage{this, "TxtLoadage"};
    Bound<Text> TxtSpeed{this, "TxtSpeed"};
    Bound<Text> TxtRepairPer{this, "TxtRepairPer"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
};

} // namespace game
