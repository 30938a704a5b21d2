/*
 * Searches the grid for places where a whole footprint lies on empty cells. Callers use it to test
 * one place or to find the nearest, and both go through the same check of the cells. Nothing is
 * reserved: a place counts as free until GridManager marks it.
 */
#include "town/PathManager.h"

#include "town/GridManager.h"

namespace game {

namespace {

// GetCell gives null beyond the border, so a footprint that sticks out fails without a check of
// its own.
bool Fits(GridManager& grid, int startX, int startY, int width, int height) {
    for (int addX = 0; addX < width; ++addX) {
        for (int addY = 0; addY < height; ++addY) {
            const Cell* cell = grid.GetCell(startX + addX, startY + addY);
            if (!cell || cell->State != CellState::Empty)
                return false;
        }
    }
    return true;
}

} // namespace

bool PathManager::CheckBuildingEnable(const Cell* start, int width, int height) const {
    return start && Fits(GridManager::Instance(), start->CellLocation.x, start->CellLocation.y, width, height);
}

Cell* PathManager::GetBuildShortCell(const Cell* cell, int width, int height) const {
    return cell ? FindNearestPlace(cell->CellLocation, width, height, Tie::SmallerY) : nullptr;
}

Cell* PathManager::FindNearestPlace(const CellLocation& from, int width, int height, Tie tie) const {
    GridManager& grid = GridManager::Instance();
    Cell* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    // The strict comparison below keeps the first of equally near places, so the outer axis
    // decides ties. If (3, 3) is taken and its neighbours are free, SmallerX gives (2, 3) and
    // SmallerY gives (3, 2). CellWidth bounds both loops because the grid is square.
    for (int outer = 0; outer < grid.CellWidth; ++outer) {
        for (int inner = 0; inner < grid.CellWidth; ++inner) {
            const int x = tie == Tie::SmallerX ? outer : inner;
            const int y = tie == Tie::SmallerX ? inner : outer;
            const int distance = (x - from.x) * (x - from.x) + (y - from.y) * (y - from.y);
            // The distance comes first: it rules out most places without looking at their cells.
            if (distance < bestDistance && Fits(grid, x, y, width, height)) {
                best = grid.GetCell(x, y);
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace game
