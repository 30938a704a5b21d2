#pragma once

#include "engine/render/DrawList.h"

#include <cstddef>
#include <span>
#include <vector>

struct SDL_Rect;

namespace engine {

/// The part of the frame's area in which the batch may draw: all of it, or what the batch's clip leaves of it.
Rect BatchArea(const DrawList::Batch& batch, const SDL_Rect& area);
std::size_t TriangleCount(const DrawList& list);

/// The triangles of each batch that reach into each part of a frame drawn in parts: the driver then takes only those
/// through its vertex stage for each part, rather than all of them once for each.
class ChosenTriangles {
public:
    /// Picks, for each part and batch, the triangles that reach into it, and tells how many were picked in all. The
    /// parts are made of whole tiles of that size, or of none where it is 0, in a frame of that size.
    std::size_t Choose(const DrawList& list, std::span<const SDL_Rect> areas, int tile, int width, int height);
    /// The indices of the triangles picked of the list's n-th batch in the n-th part.
    const std::vector<int>& Of(std::size_t part, std::size_t batch) const { return chosen_[part * batches_ + batch]; }

private:
    std::size_t batches_ = 0;
    /// For each tile of the frame drawn in parts, the part that it lies in, or -1.
    std::vector<int> partOfTile_;
    /// Part by part, batch by batch.
    std::vector<std::vector<int>> chosen_;
};

} // namespace engine
