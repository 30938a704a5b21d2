#pragma once

#include "core/Singleton.h"
#include "town/Cell.h"

namespace game {

/// Where footprints fit on the land on show.
class PathManager : public Singleton<PathManager> {
public:
    /// Which of two equally near places wins.
    enum class Tie { SmallerX, SmallerY };

    /// Whether every cell of the footprint exists and is empty.
    bool CheckBuildingEnable(const Cell* start, int width, int height) const;
    /// Where a dragged footprint snaps to; null when it fits nowhere.
    Cell* GetBuildShortCell(const Cell* cell, int width, int height) const;
    Cell* FindNearestPlace(const CellLocation& from, int width, int height, Tie tie) const;
};

} // namespace game
