#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Announces a new development level, and what it opens.
class PopupDevLevelUp : public PopupBase {
public:
    void Open() override;

private:
    Bound<Node> title_{this, "Title"};
    Bound<Node> rays_{this, "Rays"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    BoundList<Text> TxtInfos{this, "TxtInfo"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
