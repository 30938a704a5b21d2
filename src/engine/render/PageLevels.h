#pragma once

#include "engine/render/PagePiece.h"
#include "engine/render/Shrinker.h"

#include <SDL_rect.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The page and its smaller copies, each half the one before, down to a texel.
int LevelCount(SDL_Point size);
SDL_Point LevelSize(SDL_Point size, int level);

/// Turns the rows of a page, at its size, into the pieces that the driver is handed: those of the page and, where it
/// is kept with its smaller copies, those of each copy as well, each shrunk from the one before it as its rows come.
/// The driver cannot make them from blocks, and making them from texels it compiles a program of its own for it on
/// the thread that next waits for it: the main thread, in the first frame of a panned town after its world's page
/// was read again larger, which then took 66 to 70 ms.
class Pieces {
public:
    using Sink = std::function<bool(PagePiece)>;
    /// The room of a piece that the sink is done with, or none.
    using Room = std::function<std::vector<std::uint8_t>()>;

    Pieces(SDL_Point size, PageKeeping keeping, Sink sink, Room room = {});
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    /// Rows of the page from y, `4 * width` bytes each. False once the sink has stopped taking them.
    bool operator()(int y, int rows, const std::uint8_t* pixels) { return Take(0, y, rows, pixels); }

private:
    bool Take(int level, int y, int rows, const std::uint8_t* pixels);

    bool blocks_;
    Sink sink_;
    Room room_;
    std::vector<int> widths_;
    /// The n-th makes the copy n + 1 from the copy n.
    std::vector<std::unique_ptr<Shrinker>> smaller_;
};

} // namespace engine
