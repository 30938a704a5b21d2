#include "town/scenery/GridMeshRender.h"

#include "town/GridManager.h"

#include <numeric>

namespace game {

REGISTER_COMPONENT(GridMeshRender);

void GridMeshRender::Init(int gridWidth, int gridHeight, Vec2 cellSize) {
    const auto point = [&](int a, int b) { return GridManager::GetGridVector(a, b, cellSize.x, cellSize.y); };
    // Each line runs across the whole grid: on the largest land that is 114 of them, not 6,274 cell edges.
    Vertices.clear();
    for (int a = 0; a <= gridWidth; ++a)
        Vertices.insert(Vertices.end(), {point(a, 0), point(a, gridHeight)});
    for (int b = 0; b <= gridHeight; ++b)
        Vertices.insert(Vertices.end(), {point(0, b), point(gridWidth, b)});
    Indices.resize(Vertices.size());
    std::iota(Indices.begin(), Indices.end(), 0);
}

} // namespace game
