#include "ui/motion/TransVector.h"

namespace game {

void TransVector::set(bool isLocol, Vec3 value, float timer, TransDel endDel) {
    set(isLocol, value, timer, 0, nullptr, {}, {}, std::move(endDel));
}

void TransVector::set(bool isLocol, Vec3 value, float timer, EasingFunction curve, TransDel endDel) {
    set(isLocol, value, timer, 0, curve, {}, {}, std::move(endDel));
}

void TransVector::set(bool isLocol, Vec3 value, float timer, float delay, TransDel endDel) {
    set(isLocol, value, timer, delay, nullptr, {}, {}, std::move(endDel));
}

void TransVector::set(bool isLocol, Vec3 value, float timer, EasingFunction curve, float delay, TransDel endDel) {
    set(isLocol, value, timer, delay, curve, {}, {}, std::move(endDel));
}

void TransVector::set(bool isLocol, Vec3 value, float timer, float delay, EasingFunction curve, TransDel startDel,
                      TransDel updateDel, TransDel endDel) {
    Init();
    isLocal = isLocol;
    SetValue(value);
    SetTimer(timer);
    SetDelayTimer(delay);
    if (curve)
        type = curve;
    StartDel = std::move(startDel);
    UpdateDel = std::move(updateDel);
    EndDel = std::move(endDel);
}

TransVectorBezier& TransVectorBezier::SetMidValue(Vec3 value) {
    Middle = value;
    return *this;
}

Vec3 TransVectorBezier::getBezier(Vec3 start, Vec3 middle, Vec3 end, float mu) {
    const float rest = 1 - mu;
    return rest * rest * start + 2 * rest * mu * middle + mu * mu * end;
}

void TransVectorBezier::SetObjectChange() {
    if (glm::dot(Middle, Middle) < 1e-10f)
        TransVector::SetObjectChange();
    else
        SetObjData(getBezier(Start, Middle, End, GetEasingFunction()));
}

} // namespace game
