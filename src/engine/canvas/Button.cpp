/*
 * Turns touches into press and click events, asking at each one whether the button is
 * interactable.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/Text.h"

#include <stdexcept>

namespace engine {

REGISTER_COMPONENT(Button);

Text& Button::Label() const {
    // Searched for at every call, so no pointer to a removed label is kept.
    if (auto* label = GetNode().GetInChildren<Text>())
        return *label;
    throw std::logic_error(GetNode().Path() + " has no label");
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Interactable())
        OnPress.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable())
        OnClick.Invoke();
}

} // namespace engine
