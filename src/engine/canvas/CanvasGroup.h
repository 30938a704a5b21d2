#pragma once

#include "engine/canvas/CanvasPart.h"

namespace engine {

/// Fades, tints or clips a node together with everything below it.
class CanvasGroup : public CanvasPart {
public:
    float Alpha = 1;
    Color Tint;
    /// False lets fingers through.
    bool BlocksRaycasts = true;
    /// Nothing is seen or touched outside the node's rectangle.
    bool Clip = false;
    /// Draws the labels after all the pictures, so that a crowd of small overlays takes two batches.
    bool TextOnTop = false;

    void Modify(PaintState& state) const override;
    void Configure(const Attributes& attributes) override;
};

} // namespace engine
