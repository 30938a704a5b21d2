/*
 * Reads a group's settings and folds them into the state that its node passes down, so that nested
 * groups add up.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Attributes.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Configure(const Attributes& attributes) {
    Alpha = attributes.GetFloat("alpha", Alpha);
    BlocksRaycasts = attributes.GetBool("blocksRaycasts", BlocksRaycasts);
    Clip = attributes.GetBool("clip", Clip);
    TextOnTop = attributes.GetBool("textOnTop", TextOnTop);
}

void CanvasGroup::Modify(PaintState& state) const {
    // Two groups of opaque tint and alpha 0.5, one inside the other, leave 0.25.
    state.Tint = state.Tint * Tint.WithAlpha(Tint.A * Alpha);
    state.TakesPointer &= BlocksRaycasts;
    state.TextOnTop |= TextOnTop;
    if (Clip) {
        // An inner clip can only narrow an outer one.
        state.Visible = state.Visible.Intersection(GetNode().WorldRect());
        state.Clipped = true;
    }
}

} // namespace engine
