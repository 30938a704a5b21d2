/*
 * Keeps the pressed and interactable states that the controls share, and shows them by a tint at
 * painting time or, where a disabled sprite is given, by swapping the background's sprite.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Attributes.h"

#include <utility>

namespace engine {
namespace {
constexpr Color GreyedOut{0.7f, 0.7f, 0.7f, 0.8f};
}

void Selectable::Configure(const Attributes& attributes) {
    pressedTint_ = attributes.GetColor("pressedColor", pressedTint_);
    disabledSprite_ = Resources::Get().GetSprite(attributes.GetText("disabledSprite"));
    // After the sprite is loaded, because this call may already swap it in.
    SetInteractable(attributes.GetBool("interactable", true));
    SetEnabled(attributes.GetBool("enabled", true));
}

void Selectable::SetInteractable(bool interactable) {
    // Going on without a change would store the disabled sprite as the usual one.
    if (std::exchange(interactable_, interactable) == interactable)
        return;
    auto* background = GetNode().Get<Image>();
    if (!background || !disabledSprite_)
        return;
    // The usual sprite comes back only if the disabled one is still shown, so a sprite set in the
    // meantime stays.
    if (!interactable) {
        usualSprite_ = background->GetSprite();
        background->SetSprite(disabledSprite_);
    } else if (background->GetSprite() == disabledSprite_) {
        background->SetSprite(usualSprite_);
    }
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Selectable::Modify(PaintState& state) const {
    if (!interactable_ && !disabledSprite_)
        state.Tint = state.Tint * GreyedOut;
    else if (interactable_ && pressed_)
        state.Tint = state.Tint * pressedTint_;
}

} // namespace engine
