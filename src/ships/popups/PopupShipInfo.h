#pragma once

#include "ui/PopupBase.h"

namespace game {

/// The type's values of a ship that the player taps in another player's harbour.
class PopupShipInfo : public PopupBase {
public:
    void Open() override;

private:
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
