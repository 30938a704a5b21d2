#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Asks before signing out, and warns a guest that the town would be lost.
class PopupLogout : public PopupBase {
public:
    void Open() override;
    bool CheckDeviceBack() override;

private:
    Bound<Text> TxtWarning{this, "TxtWarning"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<Text> TxtNo{this, "TxtNo"};
};

} // namespace game
