#pragma once

#include "data/rows/RowPtr.h"
#include "ui/PopupBase.h"

namespace game {

class ShipPriceTableData;
class ShipTableData;

/// Asks before a ship is ordered at the shipyard, with its values and price. Yes carries the price row.
class PopupCreateShip : public PopupBase {
public:
    void Open() override;
    void OnClickYes() override;

    /// "4s" for a ship that takes no time, as the card shows it.
    static std::string BuildTimeText(const ShipPriceTableData& price);

private:
    RowPtr<ShipPriceTableData> shipPriceTableData;
    RowPtr<ShipTableData> shipTableData;
    Bound<Image> ImgPrice{this, "ImgPrice"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<Text> TxtYes{this, "TxtYes"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
