#pragma once

#include "core/MainState.h"
#include "core/Singleton.h"

namespace game {

/// The town's and the battle's cameras.
// TODO(town): only what others call is declared, and it does nothing yet.
class CameraManager : public Singleton<CameraManager> {
public:
    void MoveMainCamera(Vec3) {}
    Vec3 GetCameraCenterPos() const { return Vec3(0); }
    void SetCameraMode(MainState /*state*/) {}
};

} // namespace game
