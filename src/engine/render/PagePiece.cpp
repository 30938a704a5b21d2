#include "engine/render/PagePiece.h"

#include <algorithm>
#include <array>
#include <stb/stb_dxt.h>

namespace engine {
namespace {

constexpr std::size_t BytesABlock = 16;

/// The texels past the edges of the rows repeat the last row and column.
void ToBlocks(const std::uint8_t* pixels, int width, int rows, std::vector<std::uint8_t>& blocks) {
    const int across = (width + 3) / 4, down = (rows + 3) / 4;
    blocks.resize(BytesABlock * across * down);
    std::array<std::uint8_t, 64> texels{};
    std::uint8_t* out = blocks.data();
    for (int by = 0; by < down; ++by) {
        for (int bx = 0; bx < across; ++bx, out += BytesABlock) {
            unsigned weight = 0, red = 0, green = 0, blue = 0;
            for (int i = 0; i < 16; ++i) {
                const int x = std::min(width - 1, bx * 4 + i % 4), y = std::min(rows - 1, by * 4 + i / 4);
                const std::uint8_t* texel = pixels + (std::size_t{4} * width * y) + std::size_t{4} * x;
                std::copy_n(texel, 4, &texels[std::size_t{4} * i]);
                weight += texel[3];
                red += texel[0] * texel[3];
                green += texel[1] * texel[3];
                blue += texel[2] * texel[3];
            }
            // What is clear shows no colour, but its colour is fitted with the rest: given the colour of what shows,
            // it leaves the block's two colours to what does show.
            for (int i = 0; i < 16 && weight > 0; ++i) {
                std::uint8_t* texel = &texels[std::size_t{4} * i];
                if (texel[3] == 0) {
                    texel[0] = static_cast<std::uint8_t>(red / weight);
                    texel[1] = static_cast<std::uint8_t>(green / weight);
                    texel[2] = static_cast<std::uint8_t>(blue / weight);
                }
            }
            stb_compress_dxt_block(out, texels.data(), 1, STB_DXT_NORMAL);
        }
    }
}

} // namespace

PagePiece PagePiece::Of(int y, int width, int rows, const std::uint8_t* pixels, bool blocks, int level,
                        std::vector<std::uint8_t> room) {
    PagePiece piece{level, y, width, rows, blocks, std::move(room)};
    if (blocks)
        ToBlocks(pixels, width, rows, piece.Bytes);
    else
        piece.Bytes.assign(pixels, pixels + std::ptrdiff_t{4} * width * rows);
    return piece;
}

} // namespace engine
