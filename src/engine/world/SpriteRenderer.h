#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

/// A sprite in the world, with its pivot on the node; a negative scale mirrors it.
/// Template attributes, beyond `WorldRenderer`'s: sprite ("Atlas/name"), tiled ("width height"), wide (its page is
/// drawn over most of every frame, as a world's sea is: `Texture::Wide`).
class SpriteRenderer : public WorldRenderer {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);

    /// When not zero, the sprite is repeated to cover an area of at least this size, centred on the node.
    Vec2 TiledSize{0};

    void Configure(const Attributes& attributes) override;
    void Draw(const WorldPass& pass) const override;

private:
    void DrawTiled(const WorldPass& pass) const;

    SpritePtr sprite_;
};

} // namespace engine
