#include "ui/motion/ObjShakeRotate.h"

namespace game {

REGISTER_COMPONENT(ObjShakeRotate);

void ObjShakeRotate::OnCreate() {
    originRotate = GetNode().LocalRotation();
}

void ObjShakeRotate::StartRotate(int dir, float angle, float time) {
    isShaking = true;
    rotateDir = dir;
    rotateAngle = angle;
    roateTime = time;
    BeginSwing(originRotate);
}

void ObjShakeRotate::StopRotate() {
    isShaking = false;
    GetNode().SetLocalRotation(originRotate);
}

void ObjShakeRotate::BeginSwing(Quat from) {
    startQuaternion = from;
    targetQuaternion = FromEuler({0, 0, static_cast<float>(rotateDir) * rotateAngle});
    rotateFlowTime = 0;
}

void ObjShakeRotate::Update() {
    if (!isShaking)
        return;
    rotateFlowTime += Time::Delta;
    if (rotateDir != 0 && rotateFlowTime < roateTime)
        return GetNode().SetLocalRotation(glm::slerp(startQuaternion, targetQuaternion, rotateFlowTime / roateTime));
    GetNode().SetLocalRotation(targetQuaternion);
    rotateDir = rotateDir == 0 ? -1 : -rotateDir;
    BeginSwing(targetQuaternion);
}

} // namespace game
