#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How the driver keeps a page: a picture from a file in blocks; a page written to that is white but for its
/// opacities, those alone; or four bytes a texel with room for its smaller copies from the start.
struct PageKeeping {
    bool Blocks = false;
    bool OpacityOnly = false;
    bool SmallerCopies = false;
};

/// Rows of a page as the driver is handed them: texels of four bytes, or blocks of 4 x 4 texels in sixteen bytes
/// (DXT5), a row of blocks for every four rows.
struct PagePiece {
    int Y = 0;
    int Width = 0;
    int Rows = 0;
    bool Blocks = false;
    std::vector<std::uint8_t> Bytes;

    /// Rows from y, `4 * width` bytes each; y a multiple of four where they are to be kept in blocks.
    static PagePiece Of(int y, int width, int rows, const std::uint8_t* pixels, bool blocks);
};

} // namespace engine
