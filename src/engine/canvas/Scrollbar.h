#pragma once

#include "engine/canvas/Selectable.h"

namespace engine {

/// A "Thumb" that travels along its parent. The value is 0 at the left or at the bottom.
class Scrollbar : public Selectable, public DragHandler {
public:
    Event<float> OnValueChanged;
    bool Vertical = true;

    float Value() const { return value_; }
    void SetValue(float value);
    /// Sets the value and the thumb's share of the length, without telling the listeners.
    void Show(float value, float share);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;

private:
    /// How far along the track a point of the screen is, as a fraction.
    float Along(Vec2 point) const;

    float value_ = 0;
    float share_ = 0.2f;
    /// Where the thumb is held, from its start, as a fraction of the track.
    float grip_ = 0;
    Handle<Node> thumb_;
};

} // namespace engine
