/*
 * Sorts a draw list's triangles by the parts of the frame that their bounding boxes reach, so that
 * a part can be drawn from its own index lists. Each batch is first cut down to what its clip
 * leaves of each part, then each of its triangles finds candidate parts, through a map of tiles or
 * by trying them all, and is tested against those. The lists hold indices into the batch's own
 * vertices, so they are of use only beside the list that was given, and the next choice overwrites
 * them.
 */
#include "engine/render/ChosenTriangles.h"

#include "engine/render/ChangedParts.h"

#include <SDL_rect.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

Rect BatchArea(const DrawList::Batch& batch, const SDL_Rect& area) {
    const Rect dirty{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                     static_cast<float>(area.h)};
    return batch.Clip ? dirty.Intersection(*batch.Clip) : dirty;
}

std::size_t TriangleCount(const DrawList& list) {
    std::size_t count = 0;
    for (const DrawList::Batch& batch : list.Batches())
        count += batch.Indices.size() / 3;
    return count;
}

std::size_t ChosenTriangles::Choose(const DrawList& list, std::span<const SDL_Rect> areas, int tile, int width,
                                    int height) {
    static_assert(MostAreas <= 64, "a triangle's parts are kept in the bits of a word");
    // Kept as the stride of the flat table: with 3 batches, part 2 and batch 1 share slot 2 * 3 +
    // 1 = 7.
    const std::size_t batches = batches_ = list.Batches().size();
    // Never shrinks, so the inner lists keep their memory between frames; slots past this call's
    // parts and batches may hold older triangles.
    chosen_.resize(std::max(chosen_.size(), areas.size() * batches));
    for (std::size_t i = 0; i < areas.size() * batches; ++i)
        chosen_[i].clear();
    // The part that each tile of the frame lies in, so that a triangle looks for its parts only in the few tiles that
    // it covers: the parts are made of whole tiles, and do not overlap.
    // Parts not made of tiles are each looked at.
    const bool inTiles = tile > 0;
    // Rounded up, so that a cut-off last tile counts: 100 pixels in tiles of 32 make 4 columns.
    const int columns = inTiles ? (width + tile - 1) / tile : 0, rows = inTiles ? (height + tile - 1) / tile : 0;
    partOfTile_.assign(static_cast<std::size_t>(columns) * rows, -1);
    for (std::size_t part = 0; inTiles && part < areas.size(); ++part) {
        const SDL_Rect& area = areas[part];
        for (int row = area.y / tile; row < std::min(rows, (area.y + area.h + tile - 1) / tile); ++row) {
            for (int column = area.x / tile; column < std::min(columns, (area.x + area.w + tile - 1) / tile); ++column)
                partOfTile_[static_cast<std::size_t>(row) * columns + column] = static_cast<int>(part);
        }
    }
    // Clamped, since a triangle may reach beyond the frame and the map has no tiles there.
    const auto tileOf = [tile](float at, int count) {
        return std::clamp(static_cast<int>(std::floor(at / static_cast<float>(tile))), 0, count - 1);
    };
    std::vector<Rect> within(areas.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < batches; ++i) {
        const DrawList::Batch& batch = list.Batches()[i];
        bool reaches = false;
        for (std::size_t part = 0; part < areas.size(); ++part) {
            within[part] = BatchArea(batch, areas[part]);
            if (within[part].IsEmpty() || !batch.Bounds.Overlaps(within[part]))
                within[part] = {};
            reaches = reaches || !within[part].IsEmpty();
        }
        if (!reaches)
            continue;
        const std::span<const int> indices = batch.Indices;
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
            // A little wider, so that a triangle that only touches a part is drawn with it.
            const Vec2 a = OnScreen(batch, batch.Vertices[indices[first]]),
                       b = OnScreen(batch, batch.Vertices[indices[first + 1]]),
                       c = OnScreen(batch, batch.Vertices[indices[first + 2]]);
            const Rect bounds = Rect::Between(glm::min(a, glm::min(b, c)) - 1.0f, glm::max(a, glm::max(b, c)) + 1.0f);
            // Without tiles, one bit for each part: 3 parts shift by 61 and leave 0b111. There is
            // at least one part here, as the batch reaches one, so the shift stays below 64.
            std::uint64_t parts = inTiles ? 0 : ~std::uint64_t{0} >> (64 - areas.size());
            for (int row = inTiles ? tileOf(bounds.Y, rows) : 0; inTiles && row <= tileOf(bounds.Max().y, rows);
                 ++row) {
                for (int column = tileOf(bounds.X, columns); column <= tileOf(bounds.Max().x, columns); ++column) {
                    if (const int part = partOfTile_[static_cast<std::size_t>(row) * columns + column]; part >= 0)
                        parts |= std::uint64_t{1} << part;
                }
            }
            // Clears the lowest set bit each time: 0b1010 gives part 1, then part 3.
            for (; parts != 0; parts &= parts - 1) {
                const auto part = static_cast<std::size_t>(std::countr_zero(parts));
                // Sharing a tile is not enough: the clip may leave less of the part, and clamping
                // puts triangles outside the frame in its edge tiles.
                if (!within[part].IsEmpty() && bounds.Overlaps(within[part])) {
                    std::vector<int>& chosen = chosen_[part * batches + i];
                    // Appended in the batch's order, which keeps back to front within the part.
                    chosen.insert(chosen.end(), indices.begin() + static_cast<std::ptrdiff_t>(first),
                                  indices.begin() + static_cast<std::ptrdiff_t>(first) + 3);
                    // A triangle that reaches two parts counts twice.
                    ++count;
                }
            }
        }
    }
    return count;
}

} // namespace engine
