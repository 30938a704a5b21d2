#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Asks whether to take the nickname that is given as its title. Only `Yes` confirms, and never for too wide a name.
class PopupNickChangeConfirm : public PopupBase {
public:
    void Open() override;
    void OnClickYes() override;

private:
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtNick{this, "TxtNick"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<CustomButton> BtnCancel{this, "BtnCancel"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
};

} // namespace game
