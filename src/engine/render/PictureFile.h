#pragma once

#include "engine/render/Shrinker.h"
#include "engine/render/Surface.h"

#include <SDL_rect.h>
#include <filesystem>

namespace engine {

/// Decodes a picture file whole, in four bytes a pixel (RGBA). Null when it cannot be read.
SurfacePtr DecodePicture(const std::filesystem::path& file);

/// Reads a PNG file of that size a strip of rows at a time, so that no more than a few batches of its rows are ever in
/// memory beside what takes them, and hands on the rows of a rectangle of it at the size asked for, shrunk and packed
/// on a thread beside the one that decodes them; the rows below the rectangle are not read. False when it is not a PNG
/// of that size that can be read row by row, or when the sink stopped it.
bool ReadInStrips(int width, int height, const SDL_Rect& rectangle, SDL_Point size, const std::filesystem::path& file,
                  const StripSink& sink);

} // namespace engine
