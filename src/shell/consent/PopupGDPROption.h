#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Lets the player review the consent. Refusing it leads on to the removal of the account.
class PopupGDPROption : public PopupBase {
public:
    void Open() override;

private:
    Bound<CustomButton> BtnAgree{this, "BtnAgree"};
    Bound<CustomButton> BtnDisAgree{this, "BtnDisAgree"};
    Bound<CustomButton> BtnLearnMore{this, "BtnLearnMore"};
};

} // namespace game
