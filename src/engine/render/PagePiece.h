#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How the driver keeps a page: a picture from a file in blocks; a page written to that is white but for its
/// opacities, those alone; or four bytes a texel. Room for its smaller copies is given from the start.
struct PageKeeping {
    bool Blocks = false;
    bool OpacityOnly = false;
    bool SmallerCopies = false;

    bool operator==(const PageKeeping&) const = default;
};

/// Rows of a page, or of one of its smaller copies, as the driver is handed them: texels of four bytes, or blocks of
/// 4 x 4 texels in sixteen bytes (DXT5), a row of blocks for every four rows.
struct PagePiece {
    /// 0 for the page itself, 1 for its copy at half its size, and so on.
    int Level = 0;
    int Y = 0;
    int Width = 0;
    int Rows = 0;
    bool Blocks = false;
    std::vector<std::uint8_t> Bytes;

    /// Rows from y, `4 * width` bytes each; y a multiple of four where they are to be kept in blocks. Its bytes take
    /// the room given, that of a piece already handed over, where it is large enough.
    static PagePiece Of(int y, int width, int rows, const std::uint8_t* pixels, bool blocks, int level = 0,
                        std::vector<std::uint8_t> room = {});
};

} // namespace engine
