#pragma once

#include "ui/motion/TransDefault.h"

namespace game {

/// A channel with a 3D value. Every form of `set` starts it afresh from the object's current value; no easing is
/// linear.
class TransVector : public TransValue<Vec3> {
public:
    using TransValue::TransValue;

    void set(bool isLocol, Vec3 value, float timer = 0, TransDel endDel = {});
    void set(bool isLocol, Vec3 value, float timer, EasingFunction curve, TransDel endDel = {});
    void set(bool isLocol, Vec3 value, float timer, float delay, TransDel endDel = {});
    void set(bool isLocol, Vec3 value, float timer, EasingFunction curve, float delay, TransDel endDel = {});
    void set(bool isLocol, Vec3 value, float timer, float delay, EasingFunction curve, TransDel startDel,
             TransDel updateDel, TransDel endDel);
};

/// A 3D channel that bends its way towards a control point.
class TransVectorBezier : public TransVector {
public:
    using TransVector::TransVector;

    /// In the same space as the ends; zero means a straight line. It stays for later runs.
    Vec3 Middle{0};

    TransVectorBezier& SetMidValue(Vec3 value);
    static Vec3 getBezier(Vec3 start, Vec3 middle, Vec3 end, float mu);

protected:
    void SetObjectChange() override;
};

} // namespace game
