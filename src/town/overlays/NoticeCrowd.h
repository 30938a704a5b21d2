#pragma once

#include "core/Game.h"

#include <unordered_set>

namespace game {

/// Thins out the notices of finished decorations when there are so many that they would bury the town and each other.
/// A tap on any of them collects them all, so the player loses nothing.
class NoticeCrowd {
public:
    /// Whether a notice at that point of the world is to show. Each asks once a frame, always in the same order.
    bool Admits(Vec2 worldPoint);

private:
    void BeginFrame();

    std::int64_t frame_ = -1;
    int asked_ = 0;
    /// The side of the squares of the world that show one notice each; 0 while there is room for all.
    float spacing_ = 0;
    std::unordered_set<std::int64_t> taken_;
};

} // namespace game
