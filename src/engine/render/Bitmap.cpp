#include "engine/render/Bitmap.h"

#include "base/Numbers.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <png.h>
#include <stb/stb_image.h>
#include <stdexcept>

namespace engine {
namespace {

constexpr int LargestSide = 8192;

/// Saves through one of SDL_image's writers into memory.
template <class Writer>
std::string Encode(const Bitmap& bitmap, Writer write) {
    constexpr std::size_t RoomForHeaders = 4096;
    std::string bytes(bitmap.Pixels.size() * 2 + RoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool written = write(ViewAsSurface(bitmap).get(), stream) == 0;
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!written)
        throw std::runtime_error(IMG_GetError());
    return bytes;
}

} // namespace

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The header is read first, so that a few hostile bytes cannot claim gigabytes.
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    if ((!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), length, &width, &height, nullptr) ||
        std::max(width, height) > LargestSide)
        return std::nullopt;

    // A PNG is decoded straight into the bitmap's pixels: through a surface, its pixels were made twice over for a
    // moment, the surface's and the copy, 7 MiB for a picture of the town's news.
    if (bytes.starts_with("\x89PNG")) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
            return std::nullopt;
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap = Blank(static_cast<int>(image.width), static_cast<int>(image.height));
        const bool read = png_image_finish_read(&image, nullptr, bitmap.Pixels.data(), 0, nullptr) != 0;
        png_image_free(&image);
        if (!read)
            return std::nullopt;
        return bitmap;
    }
    const SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), length), 1));
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap = Blank(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, ViewAsSurface(bitmap).get(), nullptr);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

Bitmap Bitmap::Resampled(const Rect& part, int width, int height) const {
    const Rect inside = part.Intersection({0, 0, static_cast<float>(Width), static_cast<float>(Height)});
    const SDL_Rect from{ToInt(inside.X), ToInt(inside.Y), ToInt(inside.Width), ToInt(inside.Height)};
    // Bilinear sampling skips pixels when it shrinks by more than half, so big steps are taken by halves.
    if (from.w > 2 * width && from.h > 2 * height) {
        const Bitmap larger = Resampled(part, 2 * width, 2 * height);
        return larger.Resampled({0, 0, 2.0f * width, 2.0f * height}, width, height);
    }
    Bitmap result = Blank(width, height);
    SDL_SoftStretchLinear(ViewAsSurface(*this).get(), &from, ViewAsSurface(result).get(), nullptr);
    return result;
}

} // namespace engine
