#include "engine/world/SpriteRenderer.h"

#include "base/Numbers.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Attributes.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Configure(const Attributes& attributes) {
    WorldRenderer::Configure(attributes);
    if (attributes.Has("sprite"))
        SetSprite(Resources::Get().GetSprite(attributes.GetText("sprite")));
    TiledSize = attributes.GetVec2("tiled");
    if (attributes.GetBool("wide") && sprite_ && sprite_->Page)
        sprite_->Page->Wide = true;
}

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    if (sprite_ && sprite_->Page)
        sprite_->Page->Mipmaps = true;
}

void SpriteRenderer::Draw(const WorldPass& pass) const {
    if (!sprite_ || Color.A <= 0)
        return;
    if (TiledSize != Vec2(0))
        return DrawTiled(pass);

    // Made afresh each frame: from the sprite and the transform, which are near at hand, that takes less time than
    // reading back a quad kept since the last frame, which lies apart from them for each of thousands of renderers.
    const Affine& toWorld = GetNode().LocalToWorld();
    Rect rect = sprite_->Trim;
    rect.X -= sprite_->Pivot.x * sprite_->Size.x;
    rect.Y -= sprite_->Pivot.y * sprite_->Size.y;
    const Quad quad = Quad::Of(toWorld, rect, sprite_->Uv, Color * pass.Light);
    if (quad.Bounds.Overlaps(pass.Visible))
        pass.List.AddQuad(sprite_->Page, quad, DetailPerUnit(*sprite_));
}

void SpriteRenderer::DrawTiled(const WorldPass& pass) const {
    // A tile of no size would cover the area in countless tiles.
    if (sprite_->Size.x <= 0 || sprite_->Size.y <= 0)
        return;
    const Affine& toWorld = GetNode().LocalToWorld();
    const Rect area = Rect::Between(-TiledSize / 2.0f, TiledSize / 2.0f).Intersection(toWorld.Inverse()(pass.Visible));
    const Vec2 first = glm::floor(area.Min() / sprite_->Size);
    const Vec2 last = glm::ceil(area.Max() / sprite_->Size);
    for (int y = ToInt(first.y); y < ToInt(last.y); ++y) {
        for (int x = ToInt(first.x); x < ToInt(last.x); ++x) {
            const Vec2 corner = Vec2(x, y) * sprite_->Size;
            const Rect tile = Rect::Between(corner + sprite_->Trim.Min(), corner + sprite_->Trim.Max());
            pass.List.AddQuad(sprite_->Page, toWorld, tile, sprite_->Uv, Color * pass.Light, DetailPerUnit(*sprite_));
        }
    }
}

} // namespace engine
