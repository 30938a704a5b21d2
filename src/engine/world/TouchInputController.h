#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct Touch;

/// Turns touches on the world into gestures. Positions are screen pixels.
class TouchInputController : public Component {
public:
    Event<Vec2> OnFingerDown;
    Event<> OnFingerUp;
    /// Where the drag began, where the finger is, and how far it had come when it first counted as a drag.
    Event<Vec2, Vec2, Vec2> OnDragUpdate;
    /// Where the finger left, and its speed in pixels a second.
    Event<Vec2, Vec2> OnDragStop;
    /// The position, whether it is a double click, whether it is a long tap.
    Event<Vec2, bool, bool> OnInputClick;
    /// The middle of the two fingers, and the factor by which their distance grew in this frame.
    Event<Vec2, float> OnPinchUpdate;

    /// While set, the touch is ignored entirely. It clears itself as soon as no finger is down.
    bool IsInputOnLockedArea = false;

    bool IsDragging() const { return gesture_ == Gesture::Drag; }
    bool IsPinching() const { return gesture_ == Gesture::Pinch; }

private:
    /// `Spent` lasts from the end of a pinch until all fingers have lifted.
    enum class Gesture { None, Press, Drag, Pinch, Spent };

    void Update() override;
    void FollowFinger(const Touch& touch);
    void FollowPinch(const Touch& first, const Touch& second);
    void Lift(const Touch& touch);

    Gesture gesture_ = Gesture::None;
    Vec2 dragCorrection_{0};
    Vec2 velocity_{0};
    double pressTime_ = 0;
    double lastClickTime_ = -1;
};

} // namespace engine
