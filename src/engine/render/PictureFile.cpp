/*
 * Reads pictures into rows of four bytes a texel, either whole through SDL_image or row by row
 * through libpng. Reading by rows holds one decoded row here and passes the wanted rectangle on to
 * a shrinker, whose strips go to the sink. An error in libpng jumps back to the `setjmp`, and the
 * clean-up at the end runs either way.
 */
#include "engine/render/PictureFile.h"

#include "engine/render/RowsBeside.h"

#include <SDL_image.h>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <png.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr auto PixelFormat = SDL_PIXELFORMAT_RGBA32;

// libpng does not allow its error handler to return.
[[noreturn]] void StopReading(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

} // namespace

// Null where the file cannot be loaded or converted.
SurfacePtr DecodePicture(const std::filesystem::path& file) {
    SurfacePtr pixels(IMG_Load(file.c_str()));
    if (pixels && pixels->format->format != PixelFormat)
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), PixelFormat, 0));
    return pixels;
}

bool ReadInStrips(int width, int height, const SDL_Rect& rectangle, SDL_Point size, const std::filesystem::path& file,
                  const StripSink& sink) {
    const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    png_structp png = in ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> pixels;
    std::optional<Shrinker> shrinker;
    // Goes before the shrinker that it hands rows to.
    std::optional<RowsBeside> beside;
    // Volatile, since it is changed after the `setjmp` and read after a possible jump.
    volatile bool whole = false;
    // Nothing below owns memory that a jump out of the reader would skip, but for the two above, which live outside it.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, in.get());
        png_read_info(png, info);
        // An interlaced picture comes in several passes, so its rows could not be handed on in
        // order.
        const bool readable = png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                              std::cmp_equal(png_get_image_width(png, info), width) &&
                              std::cmp_equal(png_get_image_height(png, info), height) && rectangle.x >= 0 &&
                              rectangle.y >= 0 && rectangle.w > 0 && rectangle.h > 0 &&
                              rectangle.x + rectangle.w <= width && rectangle.y + rectangle.h <= height;
        if (readable) {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            // Adds an opaque fourth byte only where the picture has no alpha of its own.
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
        }
        const std::size_t row = std::size_t{4} * width;
        // Guards the buffer: a width of 100 must give rows of 400 bytes.
        if (readable && png_get_rowbytes(png, info) == row) {
            pixels.resize(row);
            shrinker.emplace(rectangle.w, rectangle.h, size.x, size.y, sink);
            beside.emplace(std::size_t{4} * rectangle.w,
                           [&shrinker](const std::uint8_t* taken) { return shrinker->Take(taken); });
            const std::uint8_t* const within = pixels.data() + std::size_t{4} * rectangle.x;
            bool going = true;
            // Rows above the rectangle are decoded too, as PNG rows build on those before; for y
            // 10 and height 20, 30 are read and 20 given.
            for (int y = 0; y < rectangle.y + rectangle.h && going; ++y) {
                png_read_row(png, pixels.data(), nullptr);
                if (y >= rectangle.y)
                    going = beside->Give(within);
            }
            whole = going && beside->Finish();
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    return whole;
}

} // namespace engine
