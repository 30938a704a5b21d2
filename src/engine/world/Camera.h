#pragma once

#include "engine/render/View.h"

namespace engine {

/// An orthographic camera that looks at its node's position and fills the screen.
/// Template attributes: zoom (the orthographic size), order, layer, background.
class Camera : public View {
public:
    /// Half the visible height, in world units.
    float OrthographicSize = 100;
    /// It draws the renderers of this layer only.
    int Layer = 0;
    /// The colour behind everything; none leaves it to the other cameras.
    std::optional<Color> Background;
    /// Multiplies the colour of every sprite.
    Color Light;

    /// Keeps the camera's own depth.
    Vec3 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen()(point); }
    float UnitsPerPixel() const;
    Rect VisibleRect() const;

    void Configure(const Attributes& attributes) override;
    void Draw(DrawList& list) override;

private:
    Affine ToScreen() const;
};

} // namespace engine
