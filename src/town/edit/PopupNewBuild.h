#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Presents a building that the build tree has just unlocked. The attached object is its table index.
class PopupNewBuild : public PopupBase {
public:
    void Open() override;

private:
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Image> ImgBuild{this, "ImgBuild"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
};

} // namespace game
