#pragma once

#include "core/MainState.h"
#include "core/Singleton.h"

namespace game {

/// The town's and the battle's cameras.
// TODO(town): only what others call is declared, and it does nothing yet.
class CameraManager : public Singleton<CameraManager> {
public:
    void SetCameraMode(MainState /*state*/) {}
};

} // namespace game
