#pragma once

#include "engine/render/DriverContext.h"
#include "engine/render/PagePiece.h"
#include "engine/render/Shrinker.h"
#include "engine/render/Surface.h"

#include <SDL_rect.h>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

/// A texture of the driver, and how it keeps its texels.
struct DriverPage {
    unsigned Name = 0;
    SDL_Point Size{};
    PageKeeping Keeping;
    std::weak_ptr<DriverContext> Owner;

    ~DriverPage();
};

/// Writes texels of four bytes, or opacities of one, into a level of the page at (x, y) from its top left.
void PutTexels(const DriverPage& target, const SDL_Rect& place, const std::uint8_t* texels, int level = 0);
void Put(const DriverPage& target, const PagePiece& piece);
/// Hands the driver the rows of a page at the target's size as it keeps them.
StripSink PutInto(const DriverPage& target);
/// Has the driver draw from the page's smaller copies where it is drawn small, once they are all in: they came with
/// the page's rows.
void DrawSmallFromCopies(const DriverPage& page);
/// Clears a page a strip of rows at a time.
void Clear(const DriverPage& target);
/// From a rectangle of a picture decoded whole, which must be of that size, at the target's size.
void Fill(const DriverPage& target, SDL_Point whole, const SDL_Rect& rectangle, const SurfacePtr& pixels,
          const std::filesystem::path& file);

} // namespace engine
