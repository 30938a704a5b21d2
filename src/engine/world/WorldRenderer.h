#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class DrawList;

/// What a camera tells the things it draws. They are added to the list in world units: the list's projection maps them
/// to the screen, so that what did not change stays the same while the camera moves.
struct WorldPass {
    DrawList& List;
    /// From world units to screen pixels, the list's projection: for what is measured in pixels.
    Affine Projection;
    /// The part of the world in view.
    Rect Visible;
    Color Light;
};

/// Something that cameras draw: by `SortingOrder`, then far to near. Template attributes: order, layer, color.
class WorldRenderer : public Component {
public:
    /// Higher is in front.
    int SortingOrder = 0;
    /// Only cameras of the same layer draw it.
    int Layer = 0;
    engine::Color Color;

    void Configure(const Attributes& attributes) override;
    virtual void Draw(const WorldPass& pass) const = 0;

    /// Draws the enabled renderers of a layer in the order that held at the last call, and tells whether it still
    /// holds. Where it does not, all of them are put back to front for the next call, and what this call drew is in
    /// the old order: draw it again.
    static bool DrawInLastOrder(const WorldPass& pass, int layer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Roster<WorldRenderer>;

    std::pair<int, float> sortKey_;
    std::size_t rosterSlot_ = 0;
};

} // namespace engine
