#pragma once

#include "ships/ShipData.h"
#include "ui/PopupBase.h"

namespace game {

/// A ship's durability and the price of a full repair in gold and in diamonds. Yes carries the goods chosen; the
/// opener sends the repair, and the server checks the price.
class PopupShipRepair : public PopupBase {
public:
    /// Below this durability, in percent, a ship sails at half speed.
    static constexpr int HalfSpeedDurability = 50;

    void Open() override;

    ShipDataPtr ShipData;

private:
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtCurrentDurability{this, "TxtCurrentDurability"};
    Bound<Text> TxtSubMsg{this, "TxtSubMsg"};
    Bound<Text> TxtRepairGoldPrice{this, "TxtRepairGoldPrice"};
    Bound<Text> TxtRepairDiaPrice{this, "TxtRepairDiaPrice"};
    Bound<CustomButton> BtnRepairGold{this, "BtnRepairGold"};
    Bound<CustomButton> BtnRepairDia{this, "BtnRepairDia"};
    Bound<CustomButton> BtnCnacel{this, "BtnCnacel"};
    Bound<Text> TxtCnacel{this, "TxtCnacel"};
};

} // namespace game
