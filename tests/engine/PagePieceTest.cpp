#include "engine/render/PagePiece.h"

#include <gmock/gmock.h>
#include <span>

namespace engine {
namespace {

using Texel = std::array<std::uint8_t, 4>;

/// The two colours of a block, red, green and blue in 5, 6 and 5 bits.
std::array<std::array<int, 3>, 2> Ends(std::span<const std::uint8_t> block) {
    std::array<std::array<int, 3>, 2> ends{};
    for (std::size_t end = 0; end < 2; ++end) {
        const int colour = block[8 + 2 * end] | block[9 + 2 * end] << 8;
        ends[end] = {colour >> 11, (colour >> 5) & 63, colour & 31};
    }
    return ends;
}

TEST(PagePieceTest, RowsInBlocksTakeABlockForEveryFourByFourAndClearTexelsLendThemNoColour) {
    // Rows that end inside a row or column of blocks fill it with their last texels.
    const std::vector<Texel> grey(7 * 5, Texel{90, 90, 90, 255});
    const PagePiece partial = PagePiece::Of(64, 7, 5, grey[0].data(), true);
    EXPECT_EQ(partial.Bytes.size(), 16u * 2 * 2);
    EXPECT_EQ(partial.Y, 64);
    EXPECT_EQ(PagePiece::Of(0, 7, 5, grey[0].data(), false).Bytes.size(), 4u * 7 * 5);
    // In the room of a larger piece that the driver has, a piece is as one made afresh, and takes no more memory.
    for (const bool blocks : {true, false}) {
        std::vector<std::uint8_t> room(1000, 7);
        const std::uint8_t* const place = room.data();
        const PagePiece again = PagePiece::Of(64, 7, 5, grey[0].data(), blocks, 0, std::move(room));
        EXPECT_EQ(again.Bytes, PagePiece::Of(64, 7, 5, grey[0].data(), blocks).Bytes) << blocks;
        EXPECT_EQ(again.Bytes.data(), place) << blocks;
    }

    // Half a block of blue beside a clear black half: both of the block's colours are blue, and its opacities both
    // ends, so that its edge does not darken where it is filtered.
    std::vector<Texel> half(16, Texel{0, 0, 0, 0});
    for (std::size_t i = 0; i < 16; i += 2)
        half[i] = {0, 0, 255, 255};
    const PagePiece block = PagePiece::Of(0, 4, 4, half[0].data(), true);
    ASSERT_EQ(block.Bytes.size(), 16u);
    EXPECT_THAT(std::span(block.Bytes).first(2), testing::UnorderedElementsAre(0, 255));
    EXPECT_THAT(Ends(block.Bytes), testing::Each(testing::ElementsAre(0, 0, 31)));
}

} // namespace
} // namespace engine
