#include "engine/world/WorldRenderer.h"

#include "engine/scene/Attributes.h"

namespace engine {
namespace {
Roster<WorldRenderer> roster;
}

void WorldRenderer::Configure(const Attributes& attributes) {
    SortingOrder = attributes.GetInt("order");
    Layer = attributes.GetInt("layer");
    Color = attributes.GetColor("color");
}

bool WorldRenderer::DrawInLastOrder(const WorldPass& pass, int layer) {
    // The order of the last frame nearly always still holds, so it is checked in the walk that draws, rather than in
    // one of its own over thousands of objects before it.
    bool inOrder = true;
    const WorldRenderer* previous = nullptr;
    WalkAhead(
        roster.Members(),
        [&](WorldRenderer& renderer) {
            renderer.sortKey_ = {renderer.SortingOrder, -renderer.GetNode().Position().z};
            inOrder = inOrder && !(previous && renderer.sortKey_ < previous->sortKey_);
            previous = &renderer;
            if (renderer.Layer == layer)
                renderer.Draw(pass);
        },
        [](const WorldRenderer& renderer) { renderer.GetNode().PrefetchTransform(); });
    if (!inOrder)
        roster.Rearrange([](auto& all) { std::ranges::stable_sort(all, {}, &WorldRenderer::sortKey_); });
    return inOrder;
}

void WorldRenderer::OnEnable() {
    roster.Join(*this);
}

void WorldRenderer::OnDisable() {
    roster.Leave(*this);
}

} // namespace engine
