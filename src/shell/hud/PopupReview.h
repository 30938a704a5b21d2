#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Asks for a review in the store.
class PopupReview : public PopupBase {
public:
    void Open() override;
    bool CheckDeviceBack() override;
    void OnClickYes() override;

private:
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
};

} // namespace game
