#pragma once

#include <cairo.h>

namespace engine {

struct Font {
    /// The one size, in pixels to the em, at which every text is shaped.
    static constexpr int ShapingSize = 64;

    cairo_scaled_font_t* Scaled;
};

} // namespace engine
