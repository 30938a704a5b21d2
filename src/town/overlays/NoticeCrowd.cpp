#include "town/overlays/NoticeCrowd.h"

#include "town/InputManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int MostUnthinned = 40;
/// A notice's height in the world, for each unit of zoom.
constexpr float NoticeSizePerZoom = 0.18f;
constexpr std::int64_t SquaresPerRow = 1 << 16;

} // namespace

bool NoticeCrowd::Admits(Vec2 worldPoint) {
    if (spacing_ == 0)
        return true;
    const Vec2 square = glm::floor(worldPoint / spacing_);
    return Take(ToInt64(square.y) * SquaresPerRow + ToInt64(square.x));
}

bool NoticeCrowd::Take(std::int64_t square) {
    // More may ask than were expected.
    if (2 * (takenCount_ + 1) > taken_.size())
        Grow();
    const std::size_t mask = taken_.size() - 1;
    // Neighbouring squares differ in their low bits, which the multiplier spreads over the high ones.
    auto slot = static_cast<std::size_t>((static_cast<std::uint64_t>(square) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    for (;; slot = (slot + 1) & mask) {
        Slot& at = taken_[slot];
        if (at.Round != round_) {
            at = {square, round_};
            ++takenCount_;
            return true;
        }
        if (at.Square == square)
            return false;
    }
}

void NoticeCrowd::Begin(int askers) {
    // In steps, so that the choice does not flicker while the player zooms.
    const float side = std::exp2(std::round(std::log2(InputManager::Instance().CamZoom() * NoticeSizePerZoom) * 2) / 2);
    spacing_ = askers > MostUnthinned ? side : 0;
    // At most half full, so that a probe ends soon.
    std::size_t room = 64;
    while (room < 2 * static_cast<std::size_t>(askers))
        room *= 2;
    takenCount_ = 0;
    if (room != taken_.size() || ++round_ == 0) {
        taken_.assign(room, {});
        round_ = 1;
    }
}

void NoticeCrowd::Grow() {
    std::vector<Slot> taken(std::max<std::size_t>(64, 2 * taken_.size()));
    std::swap(taken, taken_);
    const std::uint32_t round = std::exchange(round_, 1);
    takenCount_ = 0;
    for (const Slot& slot : taken) {
        if (slot.Round == round)
            Take(slot.Square);
    }
}

} // namespace game
