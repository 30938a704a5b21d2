/*
 * Moves a content node behind a viewport by finger, wheel, scrollbar or code. All of these end in
 * the content's anchored position, which Range bounds; only an elastic drag or its spring back
 * goes beyond. LateUpdate closes each frame: it refreshes a stale layout, measures the speed
 * during a drag or coasts without one, then updates the scrollbar and reports a changed position.
 * Direct moves stop any coasting first.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/Attributes.h"

#include <utility>

namespace engine {
namespace {

/// The share of its speed that coasting content still has after a second.
constexpr float Deceleration = 0.135f;
/// How quickly content beyond an edge springs back, and how quickly the measured speed follows the finger; per second.
constexpr float SpringRate = 14;
constexpr float VelocityRate = 20;
// Below this speed coasting ends, since the decay alone would never reach zero.
constexpr float RestingSpeed = 5;
constexpr float WheelStep = 140;
constexpr float Negligible = 0.1f;

Vec2 Clamped(Vec2 position, const Rect& range) {
    return glm::clamp(position, range.Min(), range.Max());
}

/// Follows the finger less and less, and never as far as the size of the view.
float Rubber(float pull, float view) {
    constexpr float Give = 0.55f;
    // In a view of 400, a pull of 400 beyond the edge shows as about 142. Zero is handled apart,
    // as a view of size 0 would then divide 0 by 0.
    return pull == 0 ? 0 : std::copysign(view - view * view / (std::abs(pull) * Give + view), pull);
}

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Configure(const Attributes& attributes) {
    Horizontal = attributes.GetBool("horizontal", Horizontal);
    // Read after Horizontal, whose value decides the default: a view that is only declared
    // horizontal does not scroll vertically.
    Vertical = attributes.GetBool("vertical", !Horizontal);
    Inertia = attributes.GetBool("inertia", Inertia);
    Elastic = attributes.GetBool("elastic", Elastic);
}

void ScrollView::OnCreate() {
    content_ = GetNode().Find("Content");
    // Starting from the present place keeps the first LateUpdate from reporting a move that did
    // not happen.
    lastPosition_ = Content().AnchoredPosition();
    for (const auto& child : GetNode().Children()) {
        if (auto* bar = child->Get<Scrollbar>()) {
            scrollbar_ = bar;
            bar->OnValueChanged.Add(this, [this](float value) { SetNormalized(scrollbar_->Vertical, value); });
        }
    }
}

void ScrollView::OnDisable() {
    dragger_.reset();
    StopMovement();
}

// The anchored positions at which the content still covers the view. The maximum shows its left
// and bottom edges, the minimum its right and top ones. Content of 1000 in a view of 400 gives a
// range of 600; content that fits gives a single position.
Rect ScrollView::Range() const {
    const Node& content = Content();
    const Rect view = Viewport().LocalRect();
    // Content that is smaller than the view rests at its pivot's side.
    const Vec2 size = glm::max(content.Size() * Vec2(content.LocalScale()), view.Size());
    // Where the anchor lies in the viewport's space, to turn local positions into anchored ones.
    const Vec2 anchor = Vec2(content.LocalPosition()) - content.AnchoredPosition();
    const Vec2 atStart = view.Min() + size * content.Pivot() - anchor;
    return Rect::Between(atStart - (size - view.Size()), atStart);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // An axis with nothing to scroll counts as being at the left or the top.
    Vec2 position(0, 1);
    for (int axis = 0; axis < 2; ++axis) {
        if (range.Size()[axis] > Negligible)
            position[axis] = (range.Max() - Content().AnchoredPosition())[axis] / range.Size()[axis];
    }
    return position;
}

void ScrollView::SetNormalized(int axis, float value) {
    // The range depends on the content's size, which may be out of date after a change in this
    // frame.
    Layout::Rebuild(Content());
    const Rect range = Range();
    Vec2 position = Content().AnchoredPosition();
    position[axis] = range.Max()[axis] - Clamp01(value) * range.Size()[axis];
    MoveWithinRange(position);
}

void ScrollView::ScrollTo(const Node& item) {
    Layout::Rebuild(Content());
    const Rect view = Viewport().LocalRect();
    const Rect place = Viewport().LocalToWorld().Inverse()(item.WorldRect());
    // The smallest move that brings the item into view, and zero if it is there already. In a view
    // from 0 to 400, an item from 380 to 450 moves by -50.
    const Vec2 shift = glm::max(view.Min() - place.Min(), Vec2(0)) + glm::min(view.Max() - place.Max(), Vec2(0));
    MoveWithinRange(Content().AnchoredPosition() + shift);
}

void ScrollView::MoveWithinRange(Vec2 position) {
    StopMovement();
    position = Clamped(position, Range());
    const Vec2 now = Content().AnchoredPosition();
    // An axis that does not scroll keeps its place, whatever was asked for.
    Content().SetAnchoredPosition({Horizontal ? position.x : now.x, Vertical ? position.y : now.y});
}

void ScrollView::OnWheel(float steps) {
    // A view that scrolls both ways uses the wheel vertically. Positive steps move the content
    // down, towards its top edge.
    const Vec2 direction = Vertical ? Vec2(0, -1) : Vec2(1, 0);
    MoveWithinRange(Content().AnchoredPosition() + direction * steps * WheelStep);
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.Position - event.PressPosition);
    const int axis = travel.x > travel.y ? 0 : 1;
    const auto* outer = GetNode().Parent()->GetInParents<ScrollView>();
    // Gives up the drag only if the finger moves mainly along an axis that the next scroll view
    // outside can scroll and this one can't. Equal travel counts as vertical.
    return Scrolls(axis) || !outer || !outer->Scrolls(axis);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled())
        return;
    dragger_ = event.Id;
    // Takes the finger's place before this move, so that the first step of the drag is not lost.
    dragStart_ = Viewport().WorldToLocal(event.Position - event.Delta);
    contentAtDragStart_ = Content().AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragger_ != event.Id)
        return;
    // Counted from the start of the drag rather than the last event, so Rubber applies to the
    // whole pull and not to its own result.
    const Vec2 wanted = contentAtDragStart_ + Viewport().WorldToLocal(event.Position) - dragStart_;
    const Vec2 allowed = Clamped(wanted, Range());
    Vec2 position = Content().AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis))
            position[axis] = allowed[axis] + (Elastic ? Rubber((wanted - allowed)[axis], Viewport().Size()[axis]) : 0);
    }
    Content().SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (dragger_ == event.Id)
        dragger_.reset();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta;
    if (Content().LayoutIsStale)
        Layout::Rebuild(Content());
    // The measured speed is smoothed: a frame of 0.01 seconds takes over a fifth of the new value.
    // A frame without duration is left out, as it would divide by zero.
    if (!dragger_)
        Coast(seconds);
    else if (Inertia && seconds > 0)
        Velocity =
            Lerp(Velocity, (Content().AnchoredPosition() - lastPosition_) / seconds, Clamp01(seconds * VelocityRate));

    UpdateScrollbar();
    // Compares whole frames, so several moves in one frame are reported once.
    if (std::exchange(lastPosition_, Content().AnchoredPosition()) != Content().AnchoredPosition())
        OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    const float spring = std::exp(-SpringRate * seconds);
    Vec2 position = Content().AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis))
            continue;
        float& speed = Velocity[axis];
        position[axis] += speed * seconds;
        const float allowed = Clamped(position, range)[axis];
        const float beyond = position[axis] - allowed;
        // Powers of the elapsed time make the decay independent of the frame rate. Beyond an edge
        // the speed drops faster than the distance, or at once if the view is not elastic.
        speed *= beyond == 0 ? std::pow(Deceleration, seconds) : Elastic ? spring * spring : 0;
        if (std::abs(speed) < RestingSpeed)
            speed = 0;
        // The last 0.1 beyond an edge is dropped, so that the spring comes to rest.
        position[axis] = allowed + (Elastic && std::abs(beyond) > Negligible ? beyond * spring : 0);
    }
    Content().SetAnchoredPosition(position);
}

void ScrollView::UpdateScrollbar() {
    if (!scrollbar_)
        return;
    // The flag doubles as the axis index: 0 is horizontal, 1 vertical.
    const int axis = scrollbar_->Vertical;
    const float hidden = Range().Size()[axis], view = Viewport().Size()[axis];
    scrollbar_->GetNode().SetActive(hidden > 1);
    // The handle's share is the visible part: a view of 400 with 600 hidden gives 0.4.
    scrollbar_->Show(NormalizedPosition()[axis], view / (view + hidden));
}

} // namespace engine
