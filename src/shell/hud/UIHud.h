#pragma once

#include "ui/UIBase.h"

namespace game {

/// The town's goods, levels and buttons.
// TODO(shell): only what others call is declared, and it does nothing yet.
class UIHud : public UISingleton<UIHud> {
public:
    /// Asks whether to quit.
    bool CheckDeviceBack() override;
    void RefreshInfoAll() {}
    void RefreshUserStorage() {}
    void RefreshUserInfo() {}
    void RefreshNewMenus() {}
    void RefreshRightTop() {}
    void PlayFadeEffect(bool on) { IsFadeOn = on; }

    bool IsFadeOn = true;
};

} // namespace game
