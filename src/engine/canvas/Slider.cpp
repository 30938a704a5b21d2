/*
 * Holds a number within a range and shows it as a fill amount and a handle position, while a press
 * or a drag turns the finger's x on the track into a new value.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Attributes.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Configure(const Attributes& attributes) {
    Selectable::Configure(attributes);
    min_ = attributes.GetFloat("min", min_);
    max_ = attributes.GetFloat("max", max_);
    // The default is the minimum just read, not the old value.
    value_ = attributes.GetFloat("value", min_);
    WholeNumbers = attributes.GetBool("wholeNumbers", WholeNumbers);
    fillName_ = attributes.GetText("fillName", fillName_);
}

void Slider::OnCreate() {
    const Node* fill = GetNode().Find(fillName_);
    fill_ = fill ? fill->Get<Image>() : nullptr;
    handle_ = GetNode().Find("Handle");
    SetValueWithoutNotify(value_);
}

void Slider::SetValue(float value) {
    // Compared after rounding and limiting, so a drag beyond the end, or within one whole step,
    // tells the listeners nothing.
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before)
        OnValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // In this order, so that a value that is not a number, such as 0 / 0, gives the minimum.
    value_ = std::max(min_, std::min(WholeNumbers ? std::round(value) : value, max_));
    // In a range from 10 to 30 the value 15 gives 0.25. An empty range gives 0 instead of dividing
    // by zero.
    const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (fill_)
        fill_->FillAmount = share;
    if (handle_)
        handle_->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // Without a handle the slider's own node is the track.
    const Node& track = handle_ ? *handle_->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    if (Interactable())
        SetValue(Lerp(min_, max_, Clamp01((track.WorldToLocal(event.Position).x - rect.X) / rect.Width)));
}

} // namespace engine
