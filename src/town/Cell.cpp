/*
 * Converts between world points and grid coordinates, keeps a location's world position in step
 * with them, and records which footprint holds a cell.
 */
#include "town/Cell.h"

#include "core/Define.h"
#include "town/GridManager.h"

namespace game {

int LimitCells(int cells) {
    constexpr int Limit = 10'000;
    return std::clamp(cells, -Limit, Limit);
}

CellLocation::CellLocation(Vec3 position) {
    // Inverts GetGridVector: in half cells, u is x + y and v is y - x, so u = 7 and v = 3 give
    // cell (2, 5).
    const float u = position.x / Define::CellHalfSize.x;
    const float v = position.y / Define::CellHalfSize.y;
    SetLocation(ToInt((u - v) / 2), ToInt((u + v) / 2));
}

void CellLocation::SetLocation(int newX, int newY) {
    x = newX;
    y = newY;
    Position = GridManager::GetGridVector(x, y, Define::CellSize.x, Define::CellSize.y);
}

void Cell::SetState(CellState state, const Cell* groupMainCell) {
    State = state;
    GroupMainCell = state == CellState::Empty ? nullptr : groupMainCell;
}

} // namespace game
