#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Asks before a purchase, over the items that it gives, which are attached as a `std::vector<ItemData>`. Yes, No, and
/// OK for the close button.
class PopupCheckItems : public PopupBase {
public:
    void Open() override;
    bool CheckDeviceBack() override { return AnswerBackKey(); }

private:
    Bound<Node> ItemContent{this, "ItemContent"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
};

} // namespace game
