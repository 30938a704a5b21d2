/*
 * Passes a page's rows to the sink and, through a chain of shrinkers, makes each smaller copy from
 * the one before it while the rows come.
 */
#include "engine/render/PageLevels.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

// The longer side decides: 5 x 3 has three levels, 5 x 3, 2 x 1 and 1 x 1.
int LevelCount(SDL_Point size) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

SDL_Point LevelSize(SDL_Point size, int level) {
    return {std::max(1, size.x >> level), std::max(1, size.y >> level)};
}

Pieces::Pieces(SDL_Point size, PageKeeping keeping, Sink sink, Room room)
    : blocks_(keeping.Blocks), sink_(std::move(sink)), room_(std::move(room)) {
    widths_.push_back(size.x);
    if (!keeping.SmallerCopies)
        return;
    for (int level = 1; level < LevelCount(size); ++level) {
        const SDL_Point before = LevelSize(size, level - 1), here = LevelSize(size, level);
        widths_.push_back(here.x);
        // The shrinker calls back into this object one level down, so the object must stay where
        // it is.
        smaller_.push_back(std::make_unique<Shrinker>(
            before.x, before.y, here.x, here.y,
            [this, level](int y, int rows, const std::uint8_t* pixels) { return Take(level, y, rows, pixels); }));
    }
}

bool Pieces::Take(int level, int y, int rows, const std::uint8_t* pixels) {
    const int width = widths_[level];
    if (!sink_(PagePiece::Of(y, width, rows, pixels, blocks_, level, room_ ? room_() : std::vector<std::uint8_t>{})))
        return false;
    // The last level has no shrinker after it, which ends the recursion.
    if (level >= std::ssize(smaller_))
        return true;
    Shrinker& next = *smaller_[level];
    for (int row = 0; row < rows; ++row) {
        if (!next.Take(pixels + std::size_t{4} * width * row))
            return false;
    }
    return true;
}

} // namespace engine
