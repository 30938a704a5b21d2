#pragma once

#include "engine/render/PagePiece.h"

#include <SDL_rect.h>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Texture;
struct DriverPage;

/// A page read ahead is handed to the driver this many strips a frame, and its reader stays at most a frame's strips
/// ahead: the town comes up while the world's, the interface's and the chart's pages are read, and each strip of the
/// world's is half a megabyte, so that eight ahead had put 2 to 3 MiB more on the town's peak. Two ahead saved 4 more,
/// but halved the pace, and a page then came in while the town was first panned, with a frame of 80 ms.
constexpr int StripsAFrame = 4;
constexpr std::size_t StripsAhead = StripsAFrame;

/// A page on its way to the driver: its strips as its reader decodes them, on a thread of its own.
struct PageArrival {
    std::shared_ptr<Texture> Page;
    /// The page's own copy, or the one that replaces it once it is in.
    DriverPage* Target = nullptr;
    std::unique_ptr<DriverPage> Replacement;
    SDL_Point Size{};
    float Scale = 1;
    PageKeeping Keeping;
    /// How many strips its reader may keep ahead of the driver.
    std::size_t Most = StripsAhead;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<PagePiece> Strips;
    /// The room of strips that the driver has, which the reader fills again: a strip of the world's page is half a
    /// megabyte, and one made afresh for every strip had the allocator keep more for the readers' threads.
    std::vector<std::vector<std::uint8_t>> Spare;
    bool Done = false;
    bool Whole = false;
    bool Stop = false;
    std::thread Reader;

    PageArrival();
    PageArrival(const PageArrival&) = delete;
    PageArrival& operator=(const PageArrival&) = delete;
    ~PageArrival();

    /// Starts the reader of the page's file, a picture of that size of which the page shows that rectangle, which packs
    /// what it reads as the page is kept.
    void StartReader(int width, int height, SDL_Rect rectangle, std::filesystem::path file, PageKeeping keeping);
};

} // namespace engine
