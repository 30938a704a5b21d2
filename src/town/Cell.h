#pragma once

namespace game {

// TODO(town): only what others read is declared.
struct CellLocation {
    int x = 0;
    int y = 0;
};

/// One diamond of the town's grid.
// TODO(town): only what others read is declared.
class Cell {
public:
    game::CellLocation CellLocation;
};

} // namespace game
