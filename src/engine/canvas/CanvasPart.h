#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Graphic;

/// What a node hands down to its own graphic and to everything below it.
struct PaintState {
    Color Tint;
    /// The part of the screen that can be seen and touched here.
    Rect Visible;
    bool Clipped = false;
    bool TakesPointer = true;
    bool TextOnTop = false;
    /// Screen pixels to a unit of the canvas.
    float CanvasScale = 1;
};

/// A component that takes part in drawing the canvas, or in finding what a finger touches.
class CanvasPart : public Component {
public:
    /// Changes how this node and its descendants are drawn. Called only while enabled.
    virtual void Modify(PaintState&) const {}
    /// Whether the node's rectangle stops a finger.
    virtual bool BlocksPointer() const { return false; }
    virtual Graphic* AsGraphic() { return nullptr; }
    CanvasPart* AsCanvasPart() final { return this; }
};

} // namespace engine
