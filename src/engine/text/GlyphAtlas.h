#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

struct Font;

/// One glyph's pixels. It keeps its page alive, so a label may hold it for as long as it likes.
struct GlyphImage {
    /// Null for a glyph without ink.
    std::shared_ptr<Texture> Page;
    Rect Uv;
    /// Pixels from the pen, y upwards.
    Rect Box;
    /// An emoji, which is not to be tinted; any other glyph is white.
    bool HasOwnColors = false;
};

/// The glyphs of all labels, each rasterised once, on one page so that labels batch; emoji, which have colours of their
/// own, on another, so that the first keeps only opacity.
class GlyphAtlas {
public:
    /// Sizes and pen positions are told apart down to this fraction of a pixel.
    static constexpr int StepsPerPixel = 4;

    /// Lengths are in steps.
    struct Key {
        const Font* Face;
        unsigned Id;
        int Size;
        /// How far right of a whole pixel the pen is.
        int Phase;
        /// How far the glyph is thickened on all sides, to serve as an outline.
        int Outline;

        auto operator<=>(const Key&) const = default;
    };

    std::shared_ptr<const GlyphImage> Get(const Key& key);

private:
    struct Shelf {
        int Y, Height, Used;
    };

    struct Sheet {
        std::shared_ptr<Texture> Page;
        std::vector<Shelf> Shelves;
    };

    void Store(Bitmap pixels, GlyphImage& image);
    Shelf& ShelfFor(Sheet& sheet, bool coloured, int width, int height);

    std::map<Key, std::shared_ptr<const GlyphImage>> images_;
    Sheet white_, coloured_;
};

} // namespace engine
