#pragma once

#include "engine/canvas/ScrollView.h"
#include "ui/PopupBase.h"

namespace game {

/// A titled help text. It does not wrap at spaces, so a text brings its own line breaks.
class PopupHelp : public PopupBase {
public:
    void Open() override;

private:
    Bound<ScrollView> ScrollMsg{this, "ScrollMsg"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
