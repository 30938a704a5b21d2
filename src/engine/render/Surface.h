#pragma once

#include "engine/render/Bitmap.h"

#include <SDL_surface.h>
#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface over the bitmap's own pixels.
SurfacePtr ViewAsSurface(const Bitmap& bitmap);

} // namespace engine
