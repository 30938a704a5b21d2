#pragma once

#include "engine/render/Texture.h"

namespace engine {

struct Sprite;
/// Null is "no sprite".
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named part of a texture. Lengths are world or canvas units, from the picture's bottom left.
struct Sprite {
    std::string Name;
    std::shared_ptr<Texture> Page;
    /// Where it is on the page, as fractions from the page's top left.
    Rect Uv{0, 0, 1, 1};
    Vec2 Size{0};
    /// The part of the picture that `Uv` covers; the rest was transparent and is not stored.
    Rect Trim;
    /// As a fraction of the size.
    Vec2 Pivot{0.5f};
    /// The margins that nine-slice drawing does not stretch.
    Insets Border;
    /// The polygon that touches hit; empty when none was traced.
    std::vector<Vec2> Outline;

    /// The whole texture, one unit to a pixel.
    static SpritePtr FromTexture(std::shared_ptr<Texture> texture);
};

} // namespace engine
