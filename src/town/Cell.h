#pragma once

#include "core/Game.h"

namespace game {

/// For a place or a size that a server sent. What lies beyond every land still does, but is safe to calculate with.
int LimitCells(int cells);

NAMED_ENUM(CellState, Empty, Build);

/// Grid coordinates, which may lie outside the grid. On screen x grows to the lower right and y to the upper right.
class CellLocation {
public:
    CellLocation() = default;
    CellLocation(int x, int y) { SetLocation(x, y); }
    /// The coordinates of a point of the world, truncated towards zero.
    explicit CellLocation(Vec3 position);

    void SetLocation(int newX, int newY);
    CellLocation GetAddPos(int addX, int addY) const { return {x + addX, y + addY}; }

    bool operator==(const CellLocation&) const = default;

    int x = 0;
    int y = 0;
    /// Where the cell's left corner is in the world.
    Vec3 Position{0};
};

/// One square of the land on show. The grid owns it, and replaces it on every rebuild: keep its location instead.
class Cell {
public:
    Cell(int idx, const game::CellLocation& location) : Idx(idx), CellLocation(location) {}

    Vec3 Position() const { return CellLocation.Position; }
    void SetState(CellState state, const Cell* groupMainCell);

    CellState State = CellState::Empty;
    int Idx;
    game::CellLocation CellLocation;
    /// The start cell of the footprint that occupies it; null while it is empty.
    const Cell* GroupMainCell = nullptr;
};

} // namespace game
