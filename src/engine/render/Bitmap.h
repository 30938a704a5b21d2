#pragma once

#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, straight alpha).
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    static Bitmap Blank(int width, int height);
    /// Reads a PNG or JPEG file's bytes; nothing when they are neither, or are damaged or absurdly large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// That part (x and y from the top left), resampled to a new size.
    Bitmap Resampled(const Rect& part, int width, int height) const;
};

} // namespace engine
