#include "engine/text/GlyphAtlas.h"

#include "base/Numbers.h"
#include "engine/text/Font.h"

#include <utility>

namespace engine {
namespace {

/// Wide shelves and fewer of them: the glyphs of the biggest town fit in one page.
constexpr int PageWidth = 2048, PageHeight = 1024;
/// Shelves come in multiples of this height, so that glyphs of about one size share them.
constexpr int ShelfStep = 8;

using SurfaceOwner = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextOwner = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using FontOwner = std::unique_ptr<cairo_scaled_font_t, decltype(&cairo_scaled_font_destroy)>;

double Pixels(int steps) {
    return static_cast<double>(steps) / GlyphAtlas::StepsPerPixel;
}

FontOwner AtSize(const Font& font, double size) {
    cairo_matrix_t matrix, identity;
    cairo_scaled_font_get_font_matrix(font.Scaled, &matrix);
    cairo_matrix_scale(&matrix, size / Font::ShapingSize, size / Font::ShapingSize);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_get_font_options(font.Scaled, options);
    FontOwner scaled(
        cairo_scaled_font_create(cairo_scaled_font_get_font_face(font.Scaled), &matrix, &identity, options),
        cairo_scaled_font_destroy);
    cairo_font_options_destroy(options);
    return scaled;
}

/// From premultiplied to straight alpha. Clear pixels become white, so that filtering leaves no dark fringe.
Bitmap ToBitmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                           static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    bitmap.Pixels.resize(pixels.size() * 4);
    std::uint8_t* out = bitmap.Pixels.data();
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (int shift = 16; shift >= 0; shift -= 8)
            *out++ = alpha ? std::min((pixel >> shift & 0xFF) * 255 / alpha, 255u) : 255;
        *out++ = alpha;
    }
    return bitmap;
}

bool HasColor(const Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.Pixels.size(); i += 4) {
        if ((bitmap.Pixels[i] & bitmap.Pixels[i + 1] & bitmap.Pixels[i + 2]) != 255)
            return true;
    }
    return false;
}

/// `box` is in pixels from the pen, y upwards.
Bitmap Paint(cairo_scaled_font_t* font, const GlyphAtlas::Key& key, const Rect& box, bool asPath) {
    const SurfaceOwner surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ToInt(box.Width), ToInt(box.Height)),
                               cairo_surface_destroy);
    const ContextOwner context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* pen = context.get();
    cairo_set_scaled_font(pen, font);
    cairo_set_source_rgb(pen, 1, 1, 1);
    const cairo_glyph_t glyph{key.Id, Pixels(key.Phase) - box.X, box.Max().y};
    if (asPath) {
        cairo_glyph_path(pen, &glyph, 1);
        cairo_fill_preserve(pen);
        cairo_set_line_width(pen, 2 * Pixels(key.Outline));
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen);
    } else {
        cairo_show_glyphs(pen, &glyph, 1);
    }
    return ToBitmap(surface.get());
}

} // namespace

std::shared_ptr<const GlyphImage> GlyphAtlas::Get(const Key& key) {
    if (const auto found = images_.find(key); found != images_.end())
        return found->second;

    const FontOwner font = AtSize(*key.Face, Pixels(std::max(key.Size, 1)));
    const cairo_glyph_t glyph{key.Id, 0, 0};
    cairo_text_extents_t ink{};
    cairo_scaled_font_glyph_extents(font.get(), &glyph, 1, &ink);
    // One clear pixel all round keeps the neighbours on the page out of the filter.
    const double margin = Pixels(key.Outline) + 1;
    const auto image = std::make_shared<GlyphImage>();
    image->Box = Rect::Between(
        Vec2(std::floor(ink.x_bearing - margin), std::floor(-ink.y_bearing - ink.height - margin)),
        Vec2(std::ceil(ink.x_bearing + ink.width + Pixels(key.Phase) + margin), std::ceil(margin - ink.y_bearing)));

    if (ink.width > 0 && image->Box.Width <= PageWidth && image->Box.Height <= PageHeight) {
        // Only a path can start between pixels or be thickened, and only a shown glyph has colours.
        Bitmap shown = Paint(font.get(), key, image->Box, false);
        image->HasOwnColors = HasColor(shown);
        if (!image->HasOwnColors)
            Store(Paint(font.get(), key, image->Box, true), *image);
        else if (key.Outline == 0)
            Store(std::move(shown), *image);
    }
    return images_[key] = image;
}

void GlyphAtlas::Store(Bitmap pixels, GlyphImage& image) {
    Sheet& sheet = image.HasOwnColors ? coloured_ : white_;
    Shelf& shelf = ShelfFor(sheet, image.HasOwnColors, pixels.Width, pixels.Height);
    const int x = std::exchange(shelf.Used, shelf.Used + pixels.Width);
    const Vec2 corner = Vec2(x, shelf.Y) / Vec2(PageWidth, PageHeight);
    image.Page = sheet.Page;
    image.Uv = Rect::Between(corner, corner + Vec2(pixels.Width, pixels.Height) / Vec2(PageWidth, PageHeight));
    sheet.Page->Write(x, shelf.Y, std::move(pixels));
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(Sheet& sheet, bool coloured, int width, int height) {
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : sheet.Shelves) {
        if (shelf.Height == height && shelf.Used + width <= PageWidth)
            return shelf;
    }
    int y = sheet.Shelves.empty() ? 0 : sheet.Shelves.back().Y + sheet.Shelves.back().Height;
    if (!sheet.Page || y + height > PageHeight) {
        // A full page is left to the labels that use it, and goes with the last of them.
        if (sheet.Page)
            std::erase_if(images_, [&](const auto& image) { return image.second->Page == sheet.Page; });
        sheet.Page = std::make_shared<Texture>(PageWidth, PageHeight);
        sheet.Page->OpacityOnly = !coloured;
        sheet.Shelves.clear();
        y = 0;
    }
    return sheet.Shelves.emplace_back(Shelf{y, height, 0});
}

} // namespace engine
