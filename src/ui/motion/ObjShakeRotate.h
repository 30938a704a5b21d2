#pragma once

#include "core/Game.h"

namespace game {

/// Swings its object about the z axis, on request.
class ObjShakeRotate : public Component {
public:
    /// Swings between +angle and -angle degrees, first towards the sign of `dir`; each swing takes `time`.
    void StartRotate(int dir, float angle, float time);
    void StopRotate();

private:
    void OnCreate() override;
    void Update() override;
    void BeginSwing(Quat from);

    Quat originRotate{1, 0, 0, 0};
    bool isShaking = false;
    int rotateDir = 1;
    Quat startQuaternion{1, 0, 0, 0};
    Quat targetQuaternion{1, 0, 0, 0};
    float rotateAngle = 0;
    float roateTime = 0;
    float rotateFlowTime = 0;
};

} // namespace game
