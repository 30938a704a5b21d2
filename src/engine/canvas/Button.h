#pragma once

#include "engine/canvas/Selectable.h"

namespace engine {

class Text;

/// A control that is pressed. Its events fire only while it is interactable.
class Button : public Selectable {
public:
    /// The finger came down. If a listener disables the button, it gets no further events of that touch.
    Event<> OnPress;
    /// The finger lifted on the button.
    Event<> OnClick;

    /// The first label on or below the button; throws when there is none.
    Text& Label() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace engine
