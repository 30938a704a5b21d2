#pragma once

#include "core/Game.h"

#include <cstdint>
#include <vector>

namespace game {

/// Thins out the notices of finished decorations when there are so many that they would bury the town and each other.
/// A tap on any of them collects them all, so the player loses nothing.
class NoticeCrowd {
public:
    /// Starts a frame's round, in which that many notices will ask.
    void Begin(int askers);
    /// Whether a notice at that point of the world is to show. Each asks once a round, always in the same order.
    bool Admits(Vec2 worldPoint);

private:
    /// Whether the square was not taken yet this frame; it is taken now.
    bool Take(std::int64_t square);
    void Grow();

    /// The side of the squares of the world that show one notice each; 0 while there is room for all.
    float spacing_ = 0;
    /// The squares taken this frame, by open addressing. A slot is empty unless it was taken in this round, so
    /// starting a frame clears nothing, and thousands of notices a frame allocate nothing.
    struct Slot {
        std::int64_t Square = 0;
        std::uint32_t Round = 0;
    };
    std::vector<Slot> taken_;
    std::size_t takenCount_ = 0;
    std::uint32_t round_ = 0;
};

} // namespace game
