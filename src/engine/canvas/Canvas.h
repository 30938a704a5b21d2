#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/render/View.h"

namespace engine {

/// The root of an interface. Its node covers the screen, and the world space below it is screen pixels from the
/// bottom left. Parents are drawn before their children, and siblings in order.
class Canvas : public View {
public:
    /// The size that an interface is laid out for, unless its canvas says otherwise.
    static constexpr Vec2 StandardSize{1920, 1080};

    Vec2 ReferenceSize = StandardSize;
    /// 0 scales to the screen's width, 1 to its height. Unset, the whole reference size stays in view.
    std::optional<float> Match;
    /// One unit is one pixel, whatever the screen.
    bool ConstantPixelSize = false;

    /// Screen pixels to a unit.
    float ScaleFactor() const;
    /// That of a canvas with no `Match` on a screen of that size: the largest at which the whole reference fits.
    static float FitScale(Vec2 screen, Vec2 reference = StandardSize);
    /// Gives the node the screen's size, which every frame does anyway.
    void FitToScreen();
    /// The frontmost node that stops a finger at that point of the screen, or null.
    Node* Raycast(Vec2 point) const;
    /// What the node's ancestors and its own parts make of it: its tint, and the part of the screen it is clipped to.
    static PaintState StateOf(const Node& node);

    void Prepare() override;
    void Draw(DrawList& list) override;
    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override { FitToScreen(); }
};

} // namespace engine
