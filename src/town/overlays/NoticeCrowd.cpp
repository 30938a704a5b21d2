#include "town/overlays/NoticeCrowd.h"

#include "town/InputManager.h"

namespace game {
namespace {

constexpr int MostUnthinned = 40;
/// A notice's height in the world, for each unit of zoom.
constexpr float NoticeSizePerZoom = 0.18f;
constexpr std::int64_t SquaresPerRow = 1 << 16;

} // namespace

bool NoticeCrowd::Admits(Vec2 worldPoint) {
    if (std::exchange(frame_, Time::Frame) != Time::Frame)
        BeginFrame();
    ++asked_;
    if (spacing_ == 0)
        return true;
    const Vec2 square = glm::floor(worldPoint / spacing_);
    return taken_.insert(ToInt64(square.y) * SquaresPerRow + ToInt64(square.x)).second;
}

void NoticeCrowd::BeginFrame() {
    // In steps, so that the choice does not flicker while the player zooms.
    const float side = std::exp2(std::round(std::log2(InputManager::Instance().CamZoom() * NoticeSizePerZoom) * 2) / 2);
    spacing_ = std::exchange(asked_, 0) > MostUnthinned ? side : 0;
    taken_.clear();
}

} // namespace game
