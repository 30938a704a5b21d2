#pragma once

#include "ui/PopupBase.h"

namespace game {

/// What ship a package or a level reward holds, with the chances of its luck grades. It changes nothing.
class PopupPackageShopShipInfo : public PopupBase {
public:
    void Open() override;

private:
    /// The ship's table index and its luck index, from whichever row the popup was given.
    std::pair<int, int> FindShip() const;

    BoundList<Text> LukPerTxts{this, "TxtLukPer"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
