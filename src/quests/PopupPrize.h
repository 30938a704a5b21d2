#pragma once

#include "data/ItemData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"
#include "ui/PopupBase.h"

namespace game {

/// What a draw or a spin has won: the attached `ItemData`, its picture and the sentence that names it, and OK.
class PopupPrize : public PopupBase {
public:
    void Open() override;

protected:
    Bound<Image> ImgItem{this, "ImgItem"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
};

} // namespace game
