#pragma once

#include "town/BuildingData.h"

namespace game {

/// The path tiles of one land, indexed by place, so that each finds its neighbours without a walk over the town.
class PathTiles {
public:
    /// How a tile is drawn: which of its row's pictures, and how mirrored.
    struct Look {
        int Variant;
        Vec2 Scale{1};
    };

    explicit PathTiles(const std::vector<BuildingData*>& tiles);

    /// 1 alone, 2 to 5 with one neighbour of its own row, 6 to 11 with two, 12 to 15 with three, 16 with four.
    int CourseIdxOf(const BuildingData& tile) const;
    static Look LookOf(int tableIdx, int courseIdx);

private:
    /// Row, x and y.
    using Place = std::array<std::int64_t, 3>;

    std::vector<Place> places_;
};

} // namespace game
