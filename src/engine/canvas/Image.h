#pragma once

#include "base/EnumNames.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How `FillAmount` uncovers a picture: from the left, from the bottom, or clockwise from the top. Templates write it
/// in lower case.
NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// A sprite on the canvas, nine-sliced when it has a border. Without a sprite it shows nothing, unless it is `Solid`.
class Image : public Graphic {
public:
    float FillAmount = 1;
    FillMethod Fill = FillMethod::Horizontal;
    /// Fits an unsliced sprite inside the rectangle instead of stretching it.
    bool PreserveAspect = true;
    bool Tiled = false;
    /// Without a sprite, fills the rectangle with the colour.
    bool Solid = false;

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeightAt(float width) const override;
    bool IsElastic() const override;
    void Draw(DrawList& list, const PaintState& state) override;
    Rect OpaqueRect() const override;
    void Configure(const Attributes& attributes) override;

private:
    SpritePtr sprite_;
};

} // namespace engine
