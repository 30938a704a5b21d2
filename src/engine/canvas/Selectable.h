#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The base of the controls. One that is disabled gets no events and looks the same; one that is not interactable
/// gets them, ignores them and looks grey. Either way it stops a finger.
class Selectable : public CanvasPart, public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Modify(PaintState& state) const override;
    bool BlocksPointer() const override { return true; }
    void Configure(const Attributes& attributes) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Color pressedTint_{0.9f, 0.9f, 0.9f};
    SpritePtr disabledSprite_;
    SpritePtr usualSprite_;
};

} // namespace engine
