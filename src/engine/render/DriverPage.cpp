/*
 * Moves pixels into the driver's textures, each call binding the page in the context that is
 * current and leaving it bound. Rows from `Fill` go through a shrinker to the target's size, then
 * through `PutInto`, which cuts them into pieces for `Put`. Pieces in blocks go to the driver as
 * they are, and the others pass through `PutTexels`, as the strips of `Clear` do.
 */
#include "engine/render/DriverPage.h"

#include "base/Faults.h"
#include "engine/render/PageLevels.h"

#include <SDL.h>
#include <algorithm>
#include <vector>

namespace engine {

DriverPage::~DriverPage() {
    // A context takes its textures with it when it goes. Another renderer may be drawing: its context is made
    // current again afterwards.
    const auto owner = Owner.lock();
    // Once the context is gone, so is its texture, and the name could not be deleted. Otherwise
    // the lock holds the context until the destructor ends.
    if (!owner)
        return;
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    const SDL_GLContext current = SDL_GL_GetCurrentContext();
    owner->MakeCurrent();
    calls.DeleteTextures(1, &Name);
    if (current && current != owner->Made)
        SDL_GL_MakeCurrent(window, current);
}

void PutTexels(const DriverPage& target, const SDL_Rect& place, const std::uint8_t* texels, int level) {
    calls.BindTexture(GL_TEXTURE_2D, target.Name);
    const bool opacity = target.Keeping.OpacityOnly;
    // The driver would otherwise step to multiples of four: a row of 5 opacities would be read as
    // 8 bytes, slanting the page.
    calls.PixelStorei(GL_UNPACK_ALIGNMENT, opacity ? 1 : 4);
    calls.TexSubImage2D(GL_TEXTURE_2D, level, place.x, place.y, place.w, place.h, opacity ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, texels);
}

void Put(const DriverPage& target, const PagePiece& piece) {
    if (piece.Blocks) {
        calls.BindTexture(GL_TEXTURE_2D, target.Name);
        calls.CompressedTexSubImage2D(GL_TEXTURE_2D, piece.Level, 0, piece.Y, piece.Width, piece.Rows,
                                      GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, static_cast<GLsizei>(piece.Bytes.size()),
                                      piece.Bytes.data());
        return;
    }
    PutTexels(target, {0, piece.Y, piece.Width, piece.Rows}, piece.Bytes.data(), piece.Level);
}

StripSink PutInto(const DriverPage& target) {
    // `Pieces` cannot be copied, so the sink shares it, and its copies carry on with the same
    // page. The target is held by reference and must outlive them all.
    const auto pieces = std::make_shared<Pieces>(target.Size, target.Keeping, [&target](const PagePiece& piece) {
        Put(target, piece);
        return true;
    });
    return [pieces](int y, int rows, const std::uint8_t* pixels) { return (*pieces)(y, rows, pixels); };
}

void DrawSmallFromCopies(const DriverPage& page) {
    calls.BindTexture(GL_TEXTURE_2D, page.Name);
    calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Clear(const DriverPage& target) {
    const int width = target.Size.x, height = target.Size.y;
    const std::vector<std::uint8_t> transparent(std::size_t{4} * width * StripRows);
    // The last strip is cut to what is left: one row where the height is `StripRows` + 1.
    for (int y = 0; y < height; y += StripRows)
        PutTexels(target, {0, y, width, std::min(StripRows, height - y)}, transparent.data());
}

void Fill(const DriverPage& target, SDL_Point whole, const SDL_Rect& rectangle, const SurfacePtr& pixels,
          const std::filesystem::path& file) {
    if (!pixels || pixels->w != whole.x || pixels->h != whole.y)
        return Faults::Report(file.string(), "the picture cannot be read");
    Shrinker shrinker(rectangle.w, rectangle.h, target.Size.x, target.Size.y, PutInto(target));
    // A row starts by the pitch, which may exceed the width: with a pitch of 400, row 2 from x 10
    // starts at byte 840.
    for (int y = rectangle.y; y < rectangle.y + rectangle.h; ++y)
        shrinker.Take(static_cast<const std::uint8_t*>(pixels->pixels) +
                      static_cast<std::ptrdiff_t>(y) * pixels->pitch + std::ptrdiff_t{4} * rectangle.x);
}

} // namespace engine
