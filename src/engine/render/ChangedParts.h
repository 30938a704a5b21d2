#pragma once

#include "engine/Math.h"

#include <SDL_rect.h>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// A frame that changed is drawn again in parts of at least this many pixels a side, and in no more parts than this.
constexpr int SmallestTile = 32;
constexpr std::size_t MostAreas = 24;

/// The frame in tiles, to tell which parts of it must be drawn again.
class Damage {
public:
    Damage(int width, int height, int tile);

    /// With a pixel more on each side, for those that a corner between two touches.
    void Mark(const Rect& area);
    /// The marked tiles as few rectangles of pixels: runs along each row, joined with the same run of the row before.
    /// Where much is marked, the whole frame, which is drawn in one pass.
    std::vector<SDL_Rect> Areas() const;

private:
    int width_, height_, tile_, columns_, rows_;
    std::vector<bool> marked_;
};

/// The changed rectangles, in whole pixels and a pixel wider on each side as tiles are marked, joined wherever they
/// overlap until none do: only what changed is drawn again, where tiles of even the smallest size had taken some
/// twice the changed pixels of a wavelet. The whole frame where they cover most of it, as for tiles; none where there
/// are more than the frame may be drawn in, or too many to join cheaply.
std::vector<SDL_Rect> JoinedAreas(std::span<const Rect> changes, int width, int height);

} // namespace engine
