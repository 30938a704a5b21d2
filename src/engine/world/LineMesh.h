#pragma once

#include "engine/world/WorldRenderer.h"

namespace engine {

/// Straight lines in the world, equally thick at any zoom. Template attributes, beyond `WorldRenderer`'s: thickness.
class LineMesh : public WorldRenderer {
public:
    std::vector<Vec3> Vertices;
    /// Each two make a line.
    std::vector<int> Indices;
    /// In screen pixels.
    float Thickness = 1;

    void Configure(const Attributes& attributes) override;
    void Draw(const WorldPass& pass) const override;
};

} // namespace engine
