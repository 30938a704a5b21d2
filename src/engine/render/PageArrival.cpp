/*
 * Decodes a page's picture on a thread of its own into a bounded queue of packed pieces. `Lock`
 * guards the queue, the spare buffers and the flags. `Size` must be set before the reader starts
 * and stay unchanged while it runs.
 */
#include "engine/render/PageArrival.h"

#include "engine/render/DriverPage.h"
#include "engine/render/PageLevels.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Texture.h"

#include <functional>
#include <utility>

namespace engine {

PageArrival::PageArrival() = default;

PageArrival::~PageArrival() {
    {
        const std::scoped_lock lock(Lock);
        Stop = true;
    }
    // A reader waiting on a full queue has to wake to see `Stop`, or the join would not end.
    Changed.notify_all();
    if (Reader.joinable())
        Reader.join();
}

void PageArrival::StartReader(int width, int height, SDL_Rect rectangle, std::filesystem::path file,
                              PageKeeping keeping) {
    Keeping = keeping;
    // The reader packs what it reads, so that the driver is handed it as it keeps it.
    Reader = std::thread([this, width, height, rectangle, file = std::move(file)] {
        const auto sink = [this](PagePiece piece) {
            std::unique_lock lock(Lock);
            // With `Most` at 4 and four pieces queued, the reader sleeps until one is taken and
            // `Changed` is notified.
            Changed.wait(lock, [this] { return Stop || Strips.size() < Most; });
            if (Stop)
                return false;
            Strips.push_back(std::move(piece));
            Changed.notify_all();
            return true;
        };
        const auto room = [this] {
            const std::scoped_lock lock(Lock);
            if (Spare.empty())
                return std::vector<std::uint8_t>{};
            std::vector<std::uint8_t> spare = std::move(Spare.back());
            Spare.pop_back();
            return spare;
        };
        Pieces pieces(Size, Keeping, sink, room);
        const bool whole = ReadInStrips(width, height, rectangle, Size, file, std::ref(pieces));
        // Both flags change under one lock: whoever sees `Done` there reads the final `Whole`,
        // though pieces may still be queued.
        const std::scoped_lock lock(Lock);
        Done = true;
        Whole = whole;
        Changed.notify_all();
    });
}

} // namespace engine
