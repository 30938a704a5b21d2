#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Warns that withdrawing the consent ends the game for good.
class PopupGDPRAppQuit : public PopupBase {
public:
    void Open() override;

private:
    Bound<CustomButton> m_YesBtn{this, "m_YesBtn"};
    Bound<CustomButton> m_NoBtn{this, "m_NoBtn"};
};

} // namespace game
