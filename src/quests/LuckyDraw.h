#pragma once

#include "core/Game.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

class UILuckyDrawNotice;

/// The lucky-draw barge off the shore, in the own town and in friends' towns.
class LuckyDraw : public Component {
public:
    /// Places and shows it, and refreshes its marker.
    void SetData();
    /// Opens the draw.
    void OnClickAction();

    /// Where it floats, off the upper left shore of any land.
    static constexpr Vec3 Anchorage{-10, 125, 0};
    /// Where its marker stands, above the barge.
    static constexpr Vec3 MarkerAbove{0, 75, 0};

    Bound<SpriteRenderer> Image{this, "Image"};
    Handle<UILuckyDrawNotice> Notice;
};

} // namespace game
