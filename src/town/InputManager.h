#pragma once

#include "core/Singleton.h"

namespace game {

/// The town's touch input.
// TODO(town): only what others call is declared, and it does nothing yet.
class InputManager : public Singleton<InputManager> {
public:
    bool InputEnable() const { return inputEnable_; }
    void SetInputEnable(bool enable) { inputEnable_ = enable; }
    void RefreshInputEnable() {}
    void OnFingerUp() {}
    void SetInputOnLockedArea() {}
    /// The zoom of the touch camera.
    float CamZoom() const { return 180; }

private:
    bool inputEnable_ = false;
};

} // namespace game
