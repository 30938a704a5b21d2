/*
 * Reduces changed rectangles to a few pixel areas, in two ways. Damage marks the tiles of a grid
 * and merges them into rectangles that do not overlap; JoinedAreas works on the rectangles
 * themselves and gives up when there are too many. Both widen a change by a pixel on each side,
 * clip to the picture, and answer with the whole picture once more than four fifths of it is
 * affected.
 */
#include "engine/render/ChangedParts.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// More changed rectangles than this are taken in tiles at once.
constexpr std::size_t JoinedAtMost = 16 * MostAreas;

} // namespace

// Divides rounding up, so a partial tile at the edge counts: a width of 100 with tiles of 32 gives
// 131 / 32 = 4 columns.
Damage::Damage(int width, int height, int tile)
    : width_(width), height_(height), tile_(tile), columns_((width + tile - 1) / tile),
      rows_((height + tile - 1) / tile), marked_(static_cast<std::size_t>(columns_) * rows_) {}

// With tiles of 32, a change from x 32 to 40 is widened to 31 to 41 and marks columns 0 and 1. One
// that lies wholly outside gives an empty range and marks nothing.
void Damage::Mark(const Rect& area) {
    const auto tile = static_cast<float>(tile_);
    const int left = std::max(0, ToInt(std::floor((area.X - 1) / tile)));
    const int right = std::min(columns_ - 1, ToInt(std::floor((area.Max().x + 1) / tile)));
    const int bottom = std::max(0, ToInt(std::floor((area.Y - 1) / tile)));
    const int top = std::min(rows_ - 1, ToInt(std::floor((area.Max().y + 1) / tile)));
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column)
            marked_[static_cast<std::size_t>(row) * columns_ + column] = true;
    }
}

std::vector<SDL_Rect> Damage::Areas() const {
    // Whole numbers keep the comparison exact: of 10 tiles, 9 give 45 > 40 and the whole picture,
    // while 8 give 40 and do not.
    if (5 * std::ranges::count(marked_, true) > 4 * std::ssize(marked_))
        return {{0, 0, width_, height_}};
    std::vector<SDL_Rect> areas;
    // Indices of the areas that reach the previous row and this one. Only those in `above` can
    // still grow downwards.
    std::vector<std::size_t> above, here;
    for (int row = 0; row < rows_; ++row) {
        here.clear();
        for (int column = 0; column < columns_;) {
            if (!marked_[static_cast<std::size_t>(row) * columns_ + column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns_ && marked_[static_cast<std::size_t>(row) * columns_ + column])
                ++column;
            // The last column and row may be partial, so the far edge is clipped: column 3 of
            // 32-pixel tiles in a width of 100 is 4 pixels wide.
            const SDL_Rect run{start * tile_, row * tile_, std::min(column * tile_, width_) - start * tile_,
                               std::min((row + 1) * tile_, height_) - row * tile_};
            const auto same = std::ranges::find_if(
                above, [&](std::size_t index) { return areas[index].x == run.x && areas[index].w == run.w; });
            if (same != above.end()) {
                areas[*same].h += run.h;
                here.push_back(*same);
            } else {
                here.push_back(areas.size());
                areas.push_back(run);
            }
        }
        std::swap(above, here);
    }
    return areas;
}

// The result is empty when no change touches the picture, and also when there are too many changes
// or too many areas remain after joining.
std::vector<SDL_Rect> JoinedAreas(std::span<const Rect> changes, int width, int height) {
    std::vector<SDL_Rect> areas;
    if (changes.size() > JoinedAtMost)
        return areas;
    for (const Rect& change : changes) {
        const int left = std::max(0, ToInt(std::floor(change.X - 1)));
        // Right and top are exclusive. A change from 10.5 to 14.5 covers pixels 9 to 15, so left
        // is 9 and right is 16.
        const int right = std::min(width, ToInt(std::floor(change.Max().x + 1)) + 1);
        const int bottom = std::max(0, ToInt(std::floor(change.Y - 1)));
        const int top = std::min(height, ToInt(std::floor(change.Max().y + 1)) + 1);
        if (left < right && bottom < top)
            areas.push_back({left, bottom, right - left, top - bottom});
    }
    // An area that grows may come to overlap one it was already compared with, so passes repeat
    // until one joins nothing. Each join removes an area, so this ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (!SDL_HasIntersection(&areas[i], &areas[j])) {
                    ++j;
                    continue;
                }
                SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                // The last area fills the gap, and j stays put so that it is compared too.
                areas[j] = areas.back();
                areas.pop_back();
                joined = true;
            }
        }
    }
    if (areas.size() > MostAreas)
        return {};
    // The areas no longer overlap, so their sum counts no pixel twice.
    long long pixels = 0;
    for (const SDL_Rect& area : areas)
        pixels += static_cast<long long>(area.w) * area.h;
    if (5 * pixels > 4 * static_cast<long long>(width) * height)
        return {{0, 0, width, height}};
    return areas;
}

} // namespace engine
