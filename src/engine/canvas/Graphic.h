#pragma once

#include "engine/canvas/CanvasPart.h"

namespace engine {

/// What a node of the canvas shows: a picture or a label. A node has at most one.
class Graphic : public CanvasPart {
public:
    engine::Color Color;
    /// Whether it stops a finger. Only backgrounds do by default; controls are hit by their own rectangle.
    bool RaycastTarget = false;
    /// Whether every pixel of it is opaque, so that where it covers the whole screen, nothing drawn before it (the
    /// world behind a full screen, the HUD under it) need be drawn at all.
    bool Opaque = false;

    /// The size that the content would take if nothing limited it, in the node's own units.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeightAt(float width) const = 0;
    float PreferredHeight() const { return PreferredHeightAt(GetNode().Size().x); }

    virtual bool IsText() const { return false; }
    /// Whether a layout may stretch it, or squeeze it to make room for others.
    virtual bool IsElastic() const { return true; }
    /// Whether a layout should treat it as absent.
    virtual bool IsCollapsed() const { return false; }
    virtual void Draw(DrawList& list, const PaintState& state) = 0;
    /// Where `Draw` paints, in the node's own units, when it is `Opaque`.
    virtual Rect OpaqueRect() const { return Opaque ? GetNode().LocalRect() : Rect{}; }

    void Configure(const Attributes& attributes) override;
    bool BlocksPointer() const override { return RaycastTarget && Enabled(); }
    Graphic* AsGraphic() final { return this; }
};

} // namespace engine
