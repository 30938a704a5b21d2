/*
 * Draws a sprite, or a plain block of colour, into the node's rectangle and tells layouts what
 * size it would take. Draw settles where the picture goes and how much of it the fill uncovers,
 * then has a Brush paint it whole, tiled, in nine slices or as sectors. The Brush works with the
 * node's units, the sprite's units and the page's texture coordinates, and Remap leads from one to
 * the next. Draw, OpaqueRect and PreferredHeightAt all ask IsElastic whether to keep the
 * proportions, so they agree.
 */
#include "engine/canvas/Image.h"

#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Attributes.h"

#include <numbers>

namespace engine {
namespace {

bool IsSliced(const Sprite& sprite) {
    const Insets& border = sprite.Border;
    return border.Left + border.Bottom + border.Right + border.Top > 0;
}

/// The point that lies in `to` where `point` lies in `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    // With from spanning 0 to 10 and to spanning 100 to 200, 5 becomes 150.
    return to.Min() + (point - from.Min()) / from.Size() * to.Size();
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
    return Rect::Between(Remap(rect.Min(), from, to), Remap(rect.Max(), from, to));
}

/// The part of a convex polygon that is on the side of a line through `origin` to which `normal` points.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 normal) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from - origin, normal), toSide = glm::dot(to - origin, normal);
        // A corner on the line is kept, and the strict test below adds no second point for it. For
        // sides 3 and -1 the crossing lies 3/4 of the way along the edge.
        if (fromSide >= 0)
            kept.push_back(from);
        if (fromSide * toSide < 0)
            kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// Draws parts of one sprite. `place` is in the node's space, `part` in the sprite's units.
struct Brush {
    DrawList& List;
    const Affine& ToScreen;
    const Sprite& Source;
    Color Tint;

    Vec2 UvAt(Vec2 point) const {
        // The height is negative because y runs up in the sprite and down in the page: the bottom
        // of the trim lands on uv.Y + uv.Height.
        const Rect& uv = Source.Uv;
        return Remap(point, Source.Trim, {uv.X, uv.Y + uv.Height, uv.Width, -uv.Height});
    }

    /// `texelsPerUnit` of the page for each unit of the place.
    void Stretch(const Rect& place, const Rect& part, float texelsPerUnit) const {
        if (place.IsEmpty())
            return;
        const Rect uv = Rect::Between(UvAt({part.X, part.Max().y}), UvAt({part.Max().x, part.Y}));
        List.AddQuad(Source.Page, ToScreen, place, uv, Tint, texelsPerUnit);
    }

    // The page holds only the trim. If that spans 10 to 90 of a width of 100, a place from 0 to
    // 200 is painted from 20 to 180.
    Rect PlaceOfTrim(const Rect& place) const { return Remap(Source.Trim, Rect::Between({}, Source.Size), place); }

    /// The whole picture at `place`, as far as it is inside `window`.
    void Whole(const Rect& place, const Rect& window) const {
        const Rect stored = PlaceOfTrim(place);
        const Rect shown = stored.Intersection(window);
        // A picture drawn larger than its size shows more of its detail.
        const float larger = std::sqrt(stored.Width * stored.Height / (Source.Trim.Width * Source.Trim.Height));
        // Mapping the shown part back cuts the picture instead of squeezing it. At twice the width
        // and height the area ratio is 4 and larger is 2, which halves the detail per unit.
        Stretch(shown, Remap(shown, stored, Source.Trim), DetailPerUnit(Source) / larger);
    }

    void Tiles(const Rect& place) const {
        // Tiles keep the sprite's size. In a width of 250, tiles of 100 start at 0, 100 and 200,
        // and the window cuts the last to 50.
        for (float y = place.Y; y < place.Max().y; y += Source.Size.y) {
            for (float x = place.X; x < place.Max().x; x += Source.Size.x)
                Whole({x, y, Source.Size.x, Source.Size.y}, place);
        }
    }

    void Slices(const Rect& place) const {
        const Vec2 low(Source.Border.Left, Source.Border.Bottom), high(Source.Border.Right, Source.Border.Top);
        // Borders shrink only when they don't fit: two of 20 in a width of 30 get 0.75, so 15
        // each, and Stretch skips the empty middle. The inner 1 avoids dividing by zero where
        // there is no border.
        const Vec2 squeeze = glm::min(place.Size() / glm::max(low + high, Vec2(1)), Vec2(1));
        const Vec2 to[] = {place.Min(), place.Min() + low * squeeze, place.Max() - high * squeeze, place.Max()};
        const Vec2 from[] = {Vec2(0), low, Source.Size - high, Source.Size};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Stretched over more units, a slice shows no more of its detail.
                Stretch(Rect::Between({to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}),
                        Rect::Between({from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}), DetailPerUnit(Source));
            }
        }
    }

    /// Between two fractions of a turn, clockwise from the top and at most half a turn apart.
    void Sector(const Rect& place, float from, float to) const {
        if (to <= from)
            return;
        const auto clockwiseAt = [](float turn) {
            const float angle = turn * 2 * std::numbers::pi_v<float>;
            return Vec2(std::cos(angle), -std::sin(angle));
        };
        const Rect stored = PlaceOfTrim(place);
        std::vector<Vec2> polygon{stored.Min(), {stored.Max().x, stored.Y}, stored.Max(), {stored.X, stored.Max().y}};
        // The first cut keeps what lies clockwise of from, the second what lies before to. At turn
        // 0 the direction points right, so the right half stays. Two half-planes meet in the
        // wanted wedge only up to half a turn.
        polygon = Cut(Cut(polygon, place.Center(), clockwiseAt(from)), place.Center(), -clockwiseAt(to));

        std::vector<Vertex> vertices;
        vertices.reserve(polygon.size());
        for (const Vec2 corner : polygon)
            vertices.push_back(Vertex::At(ToScreen(corner), Tint, UvAt(Remap(corner, stored, Source.Trim))));
        std::vector<int> indices;
        // A fan from the first corner is enough, as the cuts leave the polygon convex.
        for (int i = 2; i < std::ssize(vertices); ++i)
            indices.insert(indices.end(), {0, i - 1, i});
        List.AddTriangles(Source.Page, vertices, indices);
    }
};

Rect FitInside(const Rect& rect, Vec2 size) {
    // A size of 100 by 50 in 200 by 200 grows by min(2, 4), to 200 by 100.
    size *= std::min(rect.Width / size.x, rect.Height / size.y);
    return Rect::Between(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    SetSprite(Resources::Get().GetSprite(attributes.GetText("sprite")));
    // A sprite that is named but comes back null therefore draws nothing, not a block of colour.
    Solid = attributes.Has("color") && !attributes.Has("sprite");
    FillAmount = attributes.GetFloat("fillAmount", FillAmount);
    Fill = attributes.GetEnum("fill", Fill, NameCase::Lower);
    PreserveAspect = attributes.GetBool("preserveAspect", PreserveAspect);
    Tiled = attributes.GetBool("tiled", Tiled);
}

void Image::SetSprite(SpritePtr sprite) {
    const auto sizeOf = [](const SpritePtr& any) { return any ? any->Size : Vec2(0); };
    // Swapping sprites of equal size spares the layout.
    if (sizeOf(sprite) != sizeOf(sprite_))
        GetNode().InvalidateLayout();
    sprite_ = std::move(sprite);
}

void Image::SetNativeSize() {
    if (sprite_)
        GetNode().SetSize(sprite_->Size);
}

float Image::PreferredWidth() const {
    return sprite_ ? sprite_->Size.x : 0;
}

float Image::PreferredHeightAt(float width) const {
    if (!sprite_)
        return 0;
    return IsElastic() ? sprite_->Size.y : width * sprite_->Size.y / sprite_->Size.x;
}

bool Image::IsElastic() const {
    return !sprite_ || IsSliced(*sprite_) || Tiled || !PreserveAspect;
}

Rect Image::OpaqueRect() const {
    if (!Opaque || (!sprite_ && !Solid) || FillAmount < 1)
        return {};
    // IsElastic is true without a sprite, so sprite_ is set wherever it is read here.
    return IsElastic() ? GetNode().LocalRect() : FitInside(GetNode().LocalRect(), sprite_->Size);
}

void Image::Draw(DrawList& list, const PaintState& state) {
    static const Sprite plain{.Size = Vec2(1), .Trim = {0, 0, 1, 1}};
    const Node& node = GetNode();
    const float amount = Clamp01(FillAmount);
    if ((!sprite_ && !Solid) || amount == 0 || node.LocalRect().IsEmpty())
        return;

    const Brush brush{list, node.LocalToWorld(), sprite_ ? *sprite_ : plain, Color * state.Tint};
    const Rect place = IsElastic() ? node.LocalRect() : FitInside(node.LocalRect(), sprite_->Size);
    // While place stays that of the full picture, filled is the part that may show. Radial narrows
    // it too, but its branch works from place.
    Rect filled = place;
    (Fill == FillMethod::Vertical ? filled.Height : filled.Width) *= amount;

    if (Fill == FillMethod::Radial && amount < 1) {
        // An amount of 0.7 gives sectors 0 to 0.5 and 0.5 to 0.7. At 0.3 the second is empty and
        // draws nothing.
        brush.Sector(place, 0, std::min(amount, 0.5f));
        brush.Sector(place, 0.5f, amount);
    } else if (Tiled && sprite_) {
        brush.Tiles(filled);
    } else if (IsSliced(brush.Source)) {
        // Shortened rather than cut off, so that a gauge keeps its round end.
        brush.Slices(filled);
    } else {
        brush.Whole(place, filled);
    }
}

} // namespace engine
