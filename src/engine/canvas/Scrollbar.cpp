/*
 * Turns a value and the thumb's share of the track into anchors, and a finger's place on the track
 * back into a value, less the grip that the press has fixed before the drag.
 */
#include "engine/canvas/Scrollbar.h"

#include "engine/scene/Attributes.h"

namespace engine {
namespace {
constexpr float SmallestShare = 0.1f;
}

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Configure(const Attributes& attributes) {
    Selectable::Configure(attributes);
    Vertical = attributes.GetBool("vertical", Vertical);
}

void Scrollbar::OnCreate() {
    thumb_ = GetNode().Find("Thumb");
    Show(value_, share_);
}

void Scrollbar::SetValue(float value) {
    const float before = value_;
    Show(value, share_);
    if (value_ != before)
        OnValueChanged.Invoke(value_);
}

void Scrollbar::Show(float value, float share) {
    value_ = Clamp01(value);
    share_ = std::max(Clamp01(share), SmallestShare);
    Vec2 min(0), max(1);
    // The flag serves as the index, 0 for x and 1 for y. A value of 0.5 with a share of 0.2 gives
    // anchors from 0.4 to 0.6.
    min[Vertical] = value_ * (1 - share_);
    max[Vertical] = min[Vertical] + share_;
    thumb_->SetAnchors(min, max);
}

float Scrollbar::Along(Vec2 point) const {
    const Node& track = *thumb_->Parent();
    return ((track.WorldToLocal(point) - track.LocalRect().Min()) / track.Size())[Vertical];
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip_ = Along(event.Position) - value_ * (1 - share_);
    // A press beside the thumb centres it under the finger at once.
    if (grip_ < 0 || grip_ > share_) {
        grip_ = share_ / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A thumb as long as its track has no way to go, and the division would be by zero.
    if (Interactable() && share_ < 1)
        SetValue((Along(event.Position) - grip_) / (1 - share_));
}

} // namespace engine
