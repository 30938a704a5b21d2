/*
 * Covers small helpers that share no state: Base64, fitting a picture, offset tables for pictures,
 * ship routes on the sea chart and a file format for lists of byte strings. Most checks pair a
 * normal input with one that the tables or the format cannot hold, to pin down the fallback.
 */
#include "core/Define.h"
#include "core/SeaRoute.h"
#include "core/Util.h"
#include "core/filelib.h"
#include "data/ItemType.h"
#include "engine/canvas/Image.h"
#include "tests/core/CoreTest.h"

namespace game {
namespace {

using UtilityTest = CoreTest;

// The last case yields both / and +, and its two-byte é leaves two bytes over, hence one padding
// sign.
TEST_F(UtilityTest, Base64PadsAndUsesTheStandardAlphabet) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"ab?ab>é", "YWI/YWI+w6k="}};
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(Util::GetBase64String(text), encoded);
}

TEST_F(UtilityTest, APictureIsFittedUnlessItHasNoSize) {
    Node& node = World.Root().CreateChild("Picture");
    auto& image = node.Add<Image>();
    for (const Vec2 size : {Vec2(200, 100), Vec2(0, 10)}) {
        node.SetSize(size);
        Util::ResizeImage(image, 100, 100, true);
        // A width of 200 fitted into 100 gives 0.5, mirrored in x. The second size has no width to
        // divide by, so the scale of the first round must remain.
        EXPECT_EQ(node.LocalScale(), Vec3(-0.5f, 0.5f, 0));
    }
}

TEST_F(UtilityTest, APicturesOffsetComesFromTheTableOfItsKindOrIsNone) {
    using namespace Define;
    const std::tuple<ItemType, int, int, Vec2> cases[] = {
        {ItemType::Builds, 1003, 9, ImgBuildPos.at(1003)[0]}, // A workshop's level does not move it.
        {ItemType::Decos, 1001, 0, ImgDecoPos.at(1001)},
        {ItemType::Etc_Builds, 1, 7, ImgStoragePos.at(7)},
        {ItemType::Etc_Builds, 2, 1, ImgExchangePos.at(1)},
        {ItemType::Etc_Builds, 1, std::prev(ImgStoragePos.end())->first + 1, Vec2(0)},
        {ItemType::Builds, 9999, 1, Vec2(0)},
        {ItemType::Ships, 1, 1, Vec2(0)},
    };
    // For Etc_Builds the index picks the table, 1 for storage and 2 for exchange, and the level
    // picks the entry. A level past the last, an unknown index or a kind without a table gives
    // zero.
    for (const auto& [type, idx, level, offset] : cases)
        EXPECT_EQ(GetImgBuildPos(type, idx, level), offset) << EnumName(type) << " " << idx << " at " << level;
    EXPECT_NE(ImgStoragePos.at(1), ImgExchangePos.at(1)) << "else the two rows above could not tell them apart";
    EXPECT_EQ(GetBuildAniPos(9999), Vec2(0));

    // A ship that has no picture of its own is drawn as the first one.
    EXPECT_EQ(&GetShipPortPos(9999), &ShipPortPosDic.at(1));
    // Comparing addresses proves which entry was chosen, even if two entries hold equal values.
    EXPECT_EQ(&GetShipPortPos(27), &ShipPortPosDic.at(27));
    EXPECT_EQ(&GetShipTradePos(9999), &ShipTradePos.at(1));
    EXPECT_EQ(&GetShipTradePos(5), &ShipTradePos.at(5));
}

TEST_F(UtilityTest, EverySeaRouteLeadsToItsPortAndBackTheSameWay) {
    const Vec2 home(558, -345); // Port 1 itself, whose route then has no length.
    for (const auto& [port, points] : Define::TradeMapRootDataDic) {
        SCOPED_TRACE(port);
        // The length counts the way out and back, so the port lies at half of it.
        const SeaRoute route(home, port);
        const float length = route.Length();
        const auto expectAt = [&](float distance, Vec2 place) {
            EXPECT_LT(glm::distance(route.PositionAt(distance, true), place), 0.01f) << distance;
        };
        expectAt(0, home);
        expectAt(length / 2, points[0]);
        // On the way back 70% of the route is the same place as 30% on the way out.
        expectAt(length * 0.7f, route.PositionAt(length * 0.3f, false));
        expectAt(length, home);
        // With false only the way out exists, so one unit past the port is already off the route
        // and gives zero.
        EXPECT_EQ(route.PositionAt(length / 2 + 1, false), Vec2(0));
        EXPECT_EQ(route.PositionAt(length + 1, true), Vec2(0));
    }
    // The first leg to port 7 runs straight down from this start: 33 units turn -400 into -433.
    EXPECT_EQ(SeaRoute({642, -400}, 7).PositionAt(33, false), Vec2(642, -433));
}

TEST_F(UtilityTest, AByteListThatDoesNotFitItsCountsIsRefused) {
    using filelib::Bytes;
    const TemporaryDirectory folder;
    const auto file = folder.Path / "list";
    const std::vector<Bytes> list{{}, Bytes(255, 0xFF), {1, 2}};
    filelib::Write(file, list);
    // A list of 256 entries and an entry of 256 bytes are both refused, and the file keeps the
    // first list; 255 bytes still fit.
    filelib::Write(file, std::vector<Bytes>(256));
    filelib::Write(file, std::vector<Bytes>{Bytes(256)});
    EXPECT_EQ(filelib::ReadByteList(file), list);

    // The last entry now lacks a byte, and the whole list is dropped, not just that entry.
    resize_file(file, file_size(file) - 1);
    EXPECT_THAT(filelib::ReadByteList(file), IsEmpty());
}

} // namespace
} // namespace game
