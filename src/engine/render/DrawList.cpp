#include "engine/render/DrawList.h"

#include "engine/Bits.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace engine {
namespace {

/// A picture baked at half a texel a unit or fewer is a wash, as the town's sea is, or soft, as a glow is: drawn larger
/// than its texels at every size, it shows nothing finer of its page. A hair over half, since the texels a unit are
/// found from the fractions of the page that a picture covers.
constexpr float WashTexelsPerUnit = 0.501f;

/// A picture that covers no more than this share of its page is given a close copy of its own rectangle, rather than
/// have the whole page read again, where it is drawn far larger than its page was decoded for: a notice's icon, which
/// grows with the zoom, had the interface's page read again at thirty thirty-seconds beside the copy at twenty-two that
/// went on being drawn, 10 MiB more at the biggest town's peak.
constexpr float CloseCopyShare = 1.0f / 64;
/// Texels of its page around a close copy's picture, so that its edges are filtered as they are on the page.
constexpr int CloseCopyMargin = 2;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

/// Bit for bit, as vertices are compared.
bool SameProjection(const Affine& a, const Affine& b) {
    return SameValueBits(a, b);
}

} // namespace

float DetailPerUnit(const Sprite& sprite) {
    if (!sprite.Page || sprite.Trim.Width <= 0)
        return 1;
    const float texels = sprite.Uv.Width * static_cast<float>(sprite.Page->Width()) / sprite.Trim.Width;
    return texels >= 1 ? texels : texels > WashTexelsPerUnit ? 1 : 0;
}

Vertex Vertex::At(Vec2 position, Color color, Vec2 uv) {
    return {position.x, position.y, ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A), uv.x, uv.y};
}

void DrawList::Cover() {
    const std::optional<Rect> clip = clip_;
    const Affine projection = projection_;
    const float detail = detail_;
    Clear();
    clip_ = clip;
    projection_ = projection;
    detail_ = detail;
}

void DrawList::Clear() {
    for (Batch& batch : batches_) {
        batch.Page.reset();
        batch.Vertices.clear();
        batch.Indices.clear();
    }
    used_ = 0;
    clip_.reset();
    projection_ = {};
    detail_ = 1;
}

DrawList::Mark DrawList::Here() const {
    Mark mark{.Batches = used_};
    for (std::size_t back = 1; back <= std::min(used_, LookBack); ++back) {
        const Batch& batch = batches_[used_ - back];
        mark.Last[back - 1] = {batch.Vertices.size(), batch.Indices.size(), batch.Bounds};
    }
    return mark;
}

void DrawList::Rewind(const Mark& mark) {
    for (std::size_t i = mark.Batches; i < used_; ++i) {
        batches_[i].Page.reset();
        batches_[i].Vertices.clear();
        batches_[i].Indices.clear();
    }
    used_ = mark.Batches;
    for (std::size_t back = 1; back <= std::min(used_, LookBack); ++back) {
        Batch& batch = batches_[used_ - back];
        const Mark::Size& size = mark.Last[back - 1];
        batch.Vertices.resize(size.Vertices);
        batch.Indices.resize(size.Indices);
        batch.Bounds = size.Bounds;
    }
}

Quad Quad::Of(const Affine& toList, const Rect& rect, const Rect& uv, Color color) {
    Quad quad;
    const Vertex tinted = Vertex::At({}, color);
    const auto corner = [&](float right, float top) {
        const Vec2 at = toList(Vec2(rect.X + right * rect.Width, rect.Y + top * rect.Height));
        Vertex vertex = tinted;
        vertex.X = at.x;
        vertex.Y = at.y;
        vertex.U = uv.X + right * uv.Width;
        vertex.V = uv.Y + (1 - top) * uv.Height;
        return vertex;
    };
    quad.Corners = {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
    Vec2 low(quad.Corners[0].X, quad.Corners[0].Y), high = low;
    for (const Vertex& vertex : quad.Corners) {
        low = glm::min(low, Vec2(vertex.X, vertex.Y));
        high = glm::max(high, Vec2(vertex.X, vertex.Y));
    }
    quad.Bounds = Rect::Between(low, high);
    quad.Scale = std::sqrt(std::abs(toList.A * toList.D - toList.B * toList.C));
    return quad;
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& page, const Affine& toScreen, const Rect& rect, const Rect& uv,
                       Color color, float texelsPerUnit) {
    AddQuad(page, Quad::Of(toScreen, rect, uv, color), texelsPerUnit);
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& page, const Quad& quad, float texelsPerUnit) {
    static constexpr int Indices[] = {0, 1, 2, 0, 2, 3};
    if (!page || texelsPerUnit <= 0) {
        Add(page, quad.Corners, Indices, quad.Bounds);
        return;
    }
    // A rectangle scaled up by its node, as a zoomed map is, shows more of its picture's detail; a picture baked at
    // two texels a unit shows all of its detail at half a pixel a texel. A page with smaller copies is the world's,
    // as large as pages come and decoded for its camera: a node that scales one of its pictures up in the interface,
    // as a popup shows a small decoration, draws it from that copy rather than have the whole page read for it.
    const float scale = quad.Scale * std::sqrt(std::abs(projection_.A * projection_.D - projection_.B * projection_.C));
    const float wanted = (page->Mipmaps ? std::min(scale, detail_) : scale) / texelsPerUnit;
    const auto drawFrom = [&](const std::shared_ptr<Texture>& from, const std::array<Vertex, 4>& corners,
                              Texture& asked) {
        if (Add(from, corners, Indices, quad.Bounds))
            asked.DrawnAt(wanted);
    };
    // A picture gains nothing drawn beyond its own size.
    const float decoded = page->DecodedScale();
    if (page->Mipmaps || decoded <= 0 || std::min(wanted, 1.0f) <= decoded * ScaleHeadroom)
        return drawFrom(page, quad.Corners, *page);
    const auto [lowU, highU] = std::ranges::minmax(quad.Corners | std::views::transform(&Vertex::U));
    const auto [lowV, highV] = std::ranges::minmax(quad.Corners | std::views::transform(&Vertex::V));
    const auto width = static_cast<float>(page->Width()), height = static_cast<float>(page->Height());
    const int left = std::max(0, static_cast<int>(std::floor(lowU * width)) - CloseCopyMargin);
    const int top = std::max(0, static_cast<int>(std::floor(lowV * height)) - CloseCopyMargin);
    const int right = std::min(page->Width(), static_cast<int>(std::ceil(highU * width)) + CloseCopyMargin);
    const int bottom = std::min(page->Height(), static_cast<int>(std::ceil(highV * height)) + CloseCopyMargin);
    const std::shared_ptr<Texture> copy =
        right > left && bottom > top &&
                static_cast<float>(right - left) * static_cast<float>(bottom - top) <= CloseCopyShare * width * height
            ? page->CloseCopy(left, top, right - left, bottom - top)
            : nullptr;
    if (!copy)
        return drawFrom(page, quad.Corners, *page);
    // Until the copy is in, the page's own is drawn, and is not read again for it.
    if (!copy->Arrived())
        return drawFrom(page, quad.Corners, *copy);
    std::array<Vertex, 4> corners = quad.Corners;
    for (Vertex& corner : corners) {
        corner.U = (corner.U * width - static_cast<float>(left)) / static_cast<float>(right - left);
        corner.V = (corner.V * height - static_cast<float>(top)) / static_cast<float>(bottom - top);
    }
    drawFrom(copy, corners, *copy);
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& page, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    if (Add(page, vertices, indices) && page)
        page->DrawnAt(detail_);
}

bool DrawList::Add(const std::shared_ptr<Texture>& page, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
    if (vertices.empty())
        return false;
    float left = vertices[0].X, right = left, bottom = vertices[0].Y, top = bottom;
    for (const Vertex& vertex : vertices) {
        left = std::min(left, vertex.X);
        right = std::max(right, vertex.X);
        bottom = std::min(bottom, vertex.Y);
        top = std::max(top, vertex.Y);
    }
    return Add(page, vertices, indices, Rect{left, bottom, right - left, top - bottom});
}

bool DrawList::Add(const std::shared_ptr<Texture>& page, std::span<const Vertex> vertices, std::span<const int> indices,
                   const Rect& bounds) {
    const Rect onScreen = projection_(bounds);
    if (clip_ && !clip_->Overlaps(onScreen))
        return false;
    Batch& batch = BatchFor(page, onScreen);
    const int first = static_cast<int>(batch.Vertices.size());
    batch.Vertices.insert(batch.Vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices)
        batch.Indices.push_back(first + index);
    return true;
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& page, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(used_, LookBack); ++back) {
        Batch& batch = batches_[used_ - back];
        if (batch.Page == page && batch.Clip == clip_ && SameProjection(batch.Projection, projection_)) {
            batch.Bounds = batch.Bounds.Union(bounds);
            return batch;
        }
        if (batch.Bounds.Overlaps(bounds))
            break;
    }
    if (used_ == batches_.size())
        batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.Page = page;
    batch.Projection = projection_;
    batch.Clip = clip_;
    batch.Bounds = bounds;
    return batch;
}

namespace {

Rect Covered(const DrawList::Batch& batch, const Rect& part) {
    return batch.Clip ? part.Intersection(*batch.Clip) : part;
}

/// On the screen, with the batch's projection.
Rect TriangleBounds(const DrawList::Batch& batch, std::span<const Vertex> vertices, std::span<const int> corners) {
    Vec2 min = OnScreen(batch, vertices[corners[0]]), max = min;
    for (const int corner : corners.subspan(1)) {
        min = glm::min(min, OnScreen(batch, vertices[corner]));
        max = glm::max(max, OnScreen(batch, vertices[corner]));
    }
    return Rect::Between(min, max);
}

/// Bit for bit, as the batches are compared.

/// Where two batches of the same texture, clip and triangles differ, until `changed` holds `most`. Most of a batch is
/// as it was, so the vertices are compared a block at a time, and only the triangles of those that differ are bounded.
void AddChangedTriangles(const DrawList::Batch& before, const DrawList::Batch& after, std::vector<Rect>& changed,
                         std::size_t most) {
    constexpr std::size_t Block = 64;
    const std::span<const Vertex> old = before.Vertices, now = after.Vertices;
    if (SameBits(old, now))
        return;
    thread_local std::vector<bool> differs;
    differs.assign(now.size(), false);
    std::size_t low = now.size(), high = 0;
    for (std::size_t block = 0; block < now.size(); block += Block) {
        const std::size_t end = std::min(now.size(), block + Block);
        if (SameBits(old.subspan(block, end - block), now.subspan(block, end - block)))
            continue;
        for (std::size_t vertex = block; vertex < end; ++vertex) {
            if (!SameValueBits(old[vertex], now[vertex])) {
                differs[vertex] = true;
                low = std::min(low, vertex);
                high = vertex;
            }
        }
    }
    const std::span<const int> indices = after.Indices;
    const auto moved = [&](int corner) {
        const auto vertex = static_cast<std::size_t>(corner);
        return vertex >= low && vertex <= high && differs[vertex];
    };
    for (std::size_t first = 0; first + 3 <= indices.size() && changed.size() < most; first += 3) {
        const auto corners = indices.subspan(first, 3);
        if (std::ranges::any_of(corners, moved)) {
            changed.push_back(Covered(after, TriangleBounds(before, old, corners)));
            changed.push_back(Covered(after, TriangleBounds(after, now, corners)));
        }
    }
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width * rect.Height;
}

bool SameShape(const DrawList::Batch& old, const DrawList::Batch& now) {
    return old.Page == now.Page && old.Clip == now.Clip && SameProjection(old.Projection, now.Projection) &&
           old.Indices == now.Indices && old.Vertices.size() == now.Vertices.size();
}

} // namespace

void FindChanges(std::span<const DrawList::Batch> before, std::span<const DrawList::Batch> after,
                 std::vector<Rect>& changed, std::size_t most, const std::optional<Rect>& frame) {
    changed.clear();
    const std::size_t batches = std::max(before.size(), after.size());
    const auto at = [](std::span<const DrawList::Batch> list, std::size_t i) {
        return i < list.size() ? &list[i] : nullptr;
    };
    // Batches that changed all over first: where one of them covers most of the frame, as a camera's do when it
    // moves, the frame is drawn whole, and comparing the others triangle by triangle would tell nothing more.
    std::vector<std::size_t> same;
    for (std::size_t i = 0; i < batches && changed.size() < most; ++i) {
        const DrawList::Batch *old = at(before, i), *now = at(after, i);
        if (old && now && SameShape(*old, *now)) {
            same.push_back(i);
            continue;
        }
        for (const DrawList::Batch* batch : {old, now}) {
            if (!batch)
                continue;
            const Rect part = Covered(*batch, batch->Bounds);
            if (frame && 5 * AreaOf(part.Intersection(*frame)) > 4 * AreaOf(*frame)) {
                changed.assign(1, *frame);
                return;
            }
            changed.push_back(part);
        }
    }
    for (const std::size_t i : same) {
        if (changed.size() < most)
            AddChangedTriangles(before[i], after[i], changed, most);
    }
    std::erase_if(changed, &Rect::IsEmpty);
}

void FindReaders(std::span<const DrawList::Batch> batches, const Texture& page, std::span<const Rect> written,
                 std::vector<Rect>& changed) {
    const Vec2 texel(1.0f / static_cast<float>(page.Width()), 1.0f / static_cast<float>(page.Height()));
    std::vector<Rect> read;
    for (const Rect& part : written)
        read.push_back(Rect::Between(Vec2(part.X, part.Y) * texel - texel,
                                     Vec2(part.X + part.Width, part.Y + part.Height) * texel + texel));
    for (const DrawList::Batch& batch : batches) {
        if (batch.Page.get() != &page)
            continue;
        const std::span<const int> indices = batch.Indices;
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
            const auto corners = indices.subspan(first, 3);
            Vec2 low(batch.Vertices[corners[0]].U, batch.Vertices[corners[0]].V), high = low;
            for (const int corner : corners.subspan(1)) {
                low = glm::min(low, Vec2(batch.Vertices[corner].U, batch.Vertices[corner].V));
                high = glm::max(high, Vec2(batch.Vertices[corner].U, batch.Vertices[corner].V));
            }
            const Rect uv = Rect::Between(low, high);
            if (std::ranges::any_of(read, [&](const Rect& part) { return part.Overlaps(uv); }))
                changed.push_back(Covered(batch, TriangleBounds(batch, batch.Vertices, corners)));
        }
    }
    std::erase_if(changed, &Rect::IsEmpty);
}

} // namespace engine
