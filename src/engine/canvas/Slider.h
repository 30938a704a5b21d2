#pragma once

#include "engine/canvas/Selectable.h"

namespace engine {

class Image;

/// A value in a range, shown by a filled image and an optional "Handle" that travels across its parent.
class Slider : public Selectable, public DragHandler {
public:
    /// Fires at once when the value changes, also from code.
    Event<float> OnValueChanged;
    bool WholeNumbers = false;

    float Value() const { return value_; }
    /// Limited to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;

private:
    float value_ = 0, min_ = 0, max_ = 1;
    std::string fillName_ = "Fill";
    Handle<Image> fill_;
    Handle<Node> handle_;
};

} // namespace engine
