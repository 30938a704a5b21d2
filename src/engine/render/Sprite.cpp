/*
 * Makes a sprite that covers a whole texture.
 */
#include "engine/render/Sprite.h"

namespace engine {

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    // Read before the page is moved into the sprite.
    const Vec2 size(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.Page = std::move(texture), .Size = size, .Trim = {0, 0, size.x, size.y}});
}

} // namespace engine
