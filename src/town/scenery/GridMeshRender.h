#pragma once

#include "core/Game.h"
#include "engine/world/LineMesh.h"

namespace game {

/// The lines of an isometric grid.
class GridMeshRender : public LineMesh {
public:
    void Init(int gridWidth, int gridHeight, Vec2 cellSize);
};

} // namespace game
