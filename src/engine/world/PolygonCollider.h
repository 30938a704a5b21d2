#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

/// The shape by which a world object is picked. In a template it takes `points` ("x y x y ..."), or else the outline
/// of the sprite on its node.
class PolygonCollider : public Component {
public:
    /// In the node's local space.
    std::vector<Vec2> Points;

    /// Takes the sprite's outline, or its rectangle when it has none. No sprite leaves nothing to hit.
    void SetFromSprite(const SpritePtr& sprite);
    bool Contains(Vec2 worldPoint) const;
    /// A point of the world that is inside the shape, as near its middle as may be.
    Vec2 InnerPoint() const;

    /// The enabled colliders that contain the point, front to back.
    static std::vector<Handle<PolygonCollider>> At(Vec2 worldPoint);

    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Roster<PolygonCollider>;

    /// Where the edges cross a horizontal line.
    std::vector<float> Crossings(float y) const;

    std::size_t rosterSlot_ = 0;
};

} // namespace engine
