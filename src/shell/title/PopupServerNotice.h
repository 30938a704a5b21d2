#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Counts down to the end of the selected server's maintenance, and closes itself then.
class PopupServerNotice : public PopupBase {
public:
    void Open() override;

private:
    void Update() override;

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtMsg2{this, "TxtMsg2"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<Text> TxtYes{this, "TxtYes"};
    Bound<Text> TxtNo{this, "TxtNo"};
};

} // namespace game
