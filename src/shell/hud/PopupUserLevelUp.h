#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Congratulates on a new user level, and offers the way to the build tree.
class PopupUserLevelUp : public PopupBase {
public:
    void Open() override;
    /// Starts the tutorial that goes with the new level, if there is one.
    void Close() override;

private:
    void OnClickMarket();

    Bound<Node> TrTitle{this, "TrTitle"};
    Bound<Text> TxtLevel{this, "TxtLevel"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<Text> TxtYes{this, "TxtYes"};
};

} // namespace game
