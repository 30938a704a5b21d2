/*
 * Lends a bitmap's pixels to SDL as a surface.
 */
#include "engine/render/Surface.h"

namespace engine {

SurfacePtr ViewAsSurface(const Bitmap& bitmap) {
    // Nothing is copied, so the bitmap's pixels must outlive the surface.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.Pixels.data()), bitmap.Width,
                                                         bitmap.Height, 32, bitmap.Width * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace engine
