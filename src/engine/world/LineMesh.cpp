/*
 * Draws each pair of indices as one quad, its width converted from pixels to world units so that
 * the projection cancels out.
 */
#include "engine/world/LineMesh.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Attributes.h"

#include <cmath>

namespace engine {

REGISTER_COMPONENT(LineMesh);

void LineMesh::Configure(const Attributes& attributes) {
    WorldRenderer::Configure(attributes);
    Thickness = attributes.GetFloat("thickness", Thickness);
}

void LineMesh::Draw(const WorldPass& pass) const {
    const Affine& toWorld = GetNode().LocalToWorld();
    // The camera's scale is the same across as up.
    const float unitsAPixel = 1 / std::hypot(pass.Projection.A, pass.Projection.B);
    for (std::size_t i = 0; i + 1 < Indices.size(); i += 2) {
        const Vec2 from = toWorld(Vec2(Vertices.at(Indices[i])));
        const Vec2 along = toWorld(Vec2(Vertices.at(Indices[i + 1]))) - from;
        // A line of no length has no direction, and normalising it would give NaN.
        if (along == Vec2(0))
            continue;
        // At 4 pixels a unit, a thickness of 2 becomes 0.5 units.
        const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * Thickness * unitsAPixel;
        const Affine line{along.x, along.y, across.x, across.y, from.x, from.y};
        // The quad starts half a thickness to one side, which centres it on the line.
        pass.List.AddQuad(nullptr, line, {0, -0.5f, 1, 1}, {}, Color);
    }
}

} // namespace engine
