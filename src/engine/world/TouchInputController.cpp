/*
 * Follows the touches frame by frame as one gesture at a time and raises events at its changes.
 * The number of touches chooses the path: one finger presses, drags or clicks, while two or more
 * pinch by the first two. `gesture_` carries the state between frames, and `Lift` ends it.
 */
#include "engine/world/TouchInputController.h"

#include "engine/host/Input.h"
#include "engine/host/Screen.h"

#include <utility>

namespace engine {
namespace {

/// As a fraction of the screen's height.
constexpr float DragThreshold = 0.012f;
constexpr double DoubleClickSeconds = 0.4;
constexpr double LongTapSeconds = 0.7;
/// The speed at release is averaged over about this long.
constexpr float VelocitySeconds = 0.06f;

} // namespace

REGISTER_COMPONENT(TouchInputController);

void TouchInputController::Update() {
    const std::vector<Touch> touches = Input::Get().Touches();
    if (touches.empty() || IsInputOnLockedArea) {
        gesture_ = Gesture::None;
        // The gesture above is dropped without a stop or an up event. A finger that lifts in this
        // frame no longer counts as down, so the lock ends with it.
        IsInputOnLockedArea = IsInputOnLockedArea && std::ranges::any_of(touches, &Touch::IsDown);
    } else if (touches.size() > 1) {
        FollowPinch(touches[0], touches[1]);
    } else {
        FollowFinger(touches[0]);
    }
}

void TouchInputController::FollowFinger(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) {
        gesture_ = Gesture::Press;
        pressTime_ = Time::UnscaledNow;
        velocity_ = Vec2(0);
        return OnFingerDown.Invoke(touch.Position);
    }
    // The finger left over from a pinch neither drags nor clicks; its lifting still raises
    // `OnFingerUp`.
    if (gesture_ == Gesture::Pinch)
        gesture_ = Gesture::Spent;

    const Vec2 travel = touch.Position - touch.PressPosition;
    if (gesture_ == Gesture::Press && glm::length(travel) > DragThreshold * Screen::Get().Size().y) {
        gesture_ = Gesture::Drag;
        // The travel up to the frame before: 15 pixels in all with 4 of them in this frame give
        // 11.
        dragCorrection_ = travel - touch.Delta;
    }
    if (IsDragging()) {
        // A frame of no length would divide by zero.
        if (const float seconds = Time::UnscaledDelta; seconds > 0)
            velocity_ = Lerp(velocity_, touch.Delta / seconds, 1 - std::exp(-seconds / VelocitySeconds));
        OnDragUpdate.Invoke(touch.PressPosition, touch.Position, dragCorrection_);
    }
    if (!touch.IsDown())
        Lift(touch);
}

void TouchInputController::FollowPinch(const Touch& first, const Touch& second) {
    const Gesture before = std::exchange(gesture_, Gesture::Pinch);
    // Closes the drag for its listeners, with no speed, so that nothing glides on under the pinch.
    if (before == Gesture::Drag)
        OnDragStop.Invoke(first.Position, Vec2(0));

    const Vec2 span = second.Position - first.Position;
    // The distance before this frame's movement. Fingers now 200 apart that each moved 10 outwards
    // were 180 apart, a factor of about 1.11.
    const float earlier = glm::length(span - second.Delta + first.Delta);
    if (earlier > 0 && span != Vec2(0))
        OnPinchUpdate.Invoke((first.Position + second.Position) / 2.0f, glm::length(span) / earlier);
    if (!first.IsDown() && !second.IsDown())
        Lift(first);
}

void TouchInputController::Lift(const Touch& touch) {
    // Reset before the events, so their handlers already see no gesture.
    const Gesture gesture = std::exchange(gesture_, Gesture::None);
    if (gesture == Gesture::Drag) {
        OnDragStop.Invoke(touch.Position, velocity_);
    } else if (gesture == Gesture::Press && touch.Phase == TouchPhase::Ended) {
        const double now = Time::UnscaledNow;
        // Every click becomes the start of the next interval, so a third quick click is a double
        // one too. The initial -1 keeps a click at time zero from counting as double.
        const bool isDouble = now - std::exchange(lastClickTime_, now) < DoubleClickSeconds;
        OnInputClick.Invoke(touch.Position, isDouble, now - pressTime_ > LongTapSeconds);
    }
    if (gesture != Gesture::None)
        OnFingerUp.Invoke();
}

} // namespace engine
