/*
 * Pins the byte layout that ByteData writes by reading the same bytes back, and checks that a
 * value or count that does not fit throws.
 */
#include "net/chat/ByteData.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

TEST(ByteData, WritesLittleEndianWithCountsAndReadsItBack) {
    ByteData writer(40, 1);
    writer.InPutByte(300);
    writer.InPutByte("é");
    writer.InPutByte(ByteData::Bytes{2, 7});
    // The 1 given to the constructor leaves the first byte 0. A string is counted in four bytes
    // (2, 0, 0, 0), an array in two (2, 0).
    EXPECT_THAT(writer.GetTrimByteData(), ElementsAre(0, 0x2C, 1, 0, 0, 2, 0, 0, 0, 0xC3, 0xA9, 2, 0, 2, 7));
    writer.InPutByte(glm::vec3(1, -2, 0.5));

    ByteData reader(writer.data.subspan(1));
    EXPECT_EQ(reader.Getint(), 300);
    EXPECT_EQ(reader.Getstring(), "é");
    ByteData inner = reader.GetByteArray();
    EXPECT_TRUE(inner.Getbool());
    EXPECT_EQ(inner.Getbyte(), 7);
    EXPECT_EQ(reader.GetVector3(), glm::vec3(1, -2, 0.5));
}

TEST(ByteData, RefusesWhatDoesNotFit) {
    ByteData three(3, 0);
    EXPECT_THROW(three.Getint(), std::out_of_range);
    EXPECT_THROW(three.InPutByte(1.0f), std::out_of_range);
    EXPECT_EQ(three.DataIndex, 0);

    // Read as signed counts, these are -1, INT_MAX, and 2 with one byte left.
    for (ByteData::Bytes badCount : {ByteData::Bytes{255, 255, 255, 255}, {255, 255, 255, 127}, {2, 0, 0, 0, 'a'}})
        EXPECT_THROW(ByteData(badCount).Getstring(), std::out_of_range);

    ByteData large(70'000);
    large.InPutByte(ByteData::Bytes(32767));
    // Both arrays with their counts would take 65,539 of the 70,000 bytes, so the signed two-byte
    // count refuses, not the space.
    EXPECT_THROW(large.InPutByte(ByteData::Bytes(32768)), std::out_of_range);
}

} // namespace
} // namespace game
