#pragma once

#include "ui/PopupBase.h"

namespace game {

/// A titled help text. It does not wrap at spaces, so a text brings its own line breaks.
class PopupHelp : public PopupBase {
public:
    void Open() override;

private:
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
