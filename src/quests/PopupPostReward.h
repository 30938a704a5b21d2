#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Shows the attached `std::vector<ItemData>`, and answers `Yes` when the player takes it.
class PopupPostReward : public PopupBase {
public:
    void Open() override;

private:
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Node> GridItems{this, "GridItems"};
    Bound<CustomButton> BtnReceive{this, "BtnReceive"};
    Bound<Text> TxtReceive{this, "TxtReceive"};
};

} // namespace game
