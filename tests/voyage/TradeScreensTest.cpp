// What the trade screens work out for themselves: a marker's heading, a name cut to its plate, a voyage's leg, the
// places of the ports' names.
#include "base/Unicode.h"
#include "ships/ShipData.h"
#include "voyage/trade/ChartLabels.h"
#include "voyage/trade/UISailingShipListItem.h"
#include "voyage/trade/UITradeShipAniListItem.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The eight states run clockwise in sectors of 45 degrees, each centred on a multiple of 45: 1 is
// down, 3 left, 5 up and 7 right. The samples lie a tenth of a degree to either side of borders
// such as 22.5, so that float rounding cannot decide the result.
TEST(TradeMarker, TurnsToTheEighthOfTheCircleThatItSailsIn) {
    // A start away from the origin shows that the heading comes from the difference of the two
    // points. Taken alone, the end point for 0 degrees, (100, -90), would point about 132 degrees
    // round and give 8 instead of 5.
    const Vec2 at(100, -100);
    const struct {
        float Degrees;
        int State;
    } cases[] = {{0, 5},   {22.4f, 5},  {22.6f, 6}, {67.4f, 6}, {67.6f, 7},  {90, 7},     {135, 8},    {157.6f, 1},
                 {180, 1}, {202.4f, 1}, {225, 2},   {270, 3},   {292.6f, 4}, {337.4f, 4}, {337.6f, 5}, {359, 5}};
    for (const auto& [degrees, state] : cases) {
        // Clockwise from up, with y up.
        const float radians = glm::radians(degrees);
        // Sine goes to x and cosine to y because the angle is measured from up: 90 degrees ends at
        // (110, -100), due right.
        const Vec2 to = at + 10.0f * Vec2(std::sin(radians), std::cos(radians));
        EXPECT_EQ(UITradeShipAniListItem::HeadingState(at, to), state) << degrees << " degrees";
    }
    EXPECT_EQ(UITradeShipAniListItem::HeadingState(at, at), 5) << "a marker that did not move faces up";
}

TEST(TradeMarker, ANameTooWideForItsPlateEndsInDotsAfterItsFirstFewCharacters) {
    const auto plateOf = [](std::size_t characters) {
        // The count is captured by value, since the returned predicate outlives the call that made
        // it.
        return [characters](std::string_view text) { return base::DecodeUtf8(text).size() <= characters; };
    };
    EXPECT_EQ(UITradeShipAniListItem::FitName("Swift", plateOf(6)), "Swift");
    // Four letters and three dots make seven characters, one more than the plate takes, so the
    // shortened text need not pass the predicate itself.
    EXPECT_EQ(UITradeShipAniListItem::FitName("Windcatcher", plateOf(6)), "Wind...");
    // Each of these characters takes three bytes in UTF-8, so a cut counted in bytes could split
    // one.
    EXPECT_EQ(UITradeShipAniListItem::FitName("바다의여왕호와친구들", plateOf(6)), "바다의여...") << "whole characters";
    EXPECT_EQ(UITradeShipAniListItem::FitName("Gull", plateOf(2)), "...") << "at least three characters are cut";
}

TEST(TradeLeg, TheTurnIsHalfWayAndAVoyageWithoutLengthIsHome) {
    ShipData ship(1, false);
    ship.KindStartTime = DateTime::Parse("2026-05-01 10:00:00").value();
    ship.KindEndTime = ship.KindStartTime.AddSeconds(600);
    EXPECT_EQ(LegOf(ship, ship.KindStartTime.AddSeconds(200)), TradeState::Sailing);
    // The midpoint itself, 300 of 600 seconds, still belongs to the way out; half a second later
    // the ship is returning.
    EXPECT_EQ(LegOf(ship, ship.KindStartTime.AddSeconds(300)), TradeState::Sailing);
    EXPECT_EQ(LegOf(ship, ship.KindStartTime.AddSeconds(300.5)), TradeState::ReturnVoyage);
    // With no length, elapsed time and half time are both zero, which the midpoint rule above
    // would call Sailing. The expected ReturnVoyage is therefore a case of its own.
    ship.KindEndTime = ship.KindStartTime;
    EXPECT_EQ(LegOf(ship, ship.KindStartTime), TradeState::ReturnVoyage);
}

TEST(ChartNames, EachNameFindsAPlaceThatCoversNoPictureAndNoOtherName) {
    // The crowded western coast, as the chart draws it: pictures about 30 by 24 units, names a plate's height of 13.
    const struct {
        Vec2 Port;
        float NameWidth;
    } coast[] = {{{473, -372}, 66}, {{428, -404}, 58}, {{397, -434}, 70}, {{353, -479}, 54},
                 {{444, -485}, 62}, {{340, -506}, 64}, {{303, -533}, 60}, {{412, -452}, 50}};
    const Vec2 picture(30, 24);
    std::vector<ChartLabels::Label> labels;
    std::vector<Rect> pictures;
    for (const auto& [port, width] : coast) {
        const Rect area = Rect::Between(port - picture / 2.0f, port + picture / 2.0f);
        labels.push_back({area, Vec2(width, 13)});
        pictures.push_back(area);
    }
    const std::vector<Rect> names = ChartLabels::Place(labels, pictures);
    // Stops the test here, because an empty result would pass the loops below without a single
    // check.
    ASSERT_EQ(names.size(), labels.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The pictures include the port's own, so a name must keep clear of that too.
        for (const Rect& other : pictures)
            EXPECT_FALSE(names[i].Overlaps(other)) << "name " << i << " covers a picture";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(names[i].Overlaps(names[j])) << "names " << i << " and " << j << " cover each other";
    }
}

TEST(ChartNames, ANameGoesBelowItsPortWhereThereIsRoomAndAboveWhereThereIsNot) {
    const Rect port = Rect::Between({100, -110}, {130, -86});
    const Vec2 name(60, 13);
    const Rect below = ChartLabels::Place({{port, name}}, {port}).front();
    EXPECT_EQ(below.Center().x, port.Center().x);
    EXPECT_EQ(below.Max().y, port.Y - ChartLabels::Gap);

    // Leaves only 6 units free below the port, from -116 to -110, too little for a name 13 high.
    const Rect neighbour = Rect::Between({100, -140}, {130, -116});
    const Rect above = ChartLabels::Place({{port, name}}, {port, neighbour}).front();
    // Y is a rectangle's lower edge, as y points up.
    EXPECT_EQ(above.Y, port.Max().y + ChartLabels::Gap);
}

// The four places are tried in the order above, below, right, left, each centred on the ship's
// side and 2 units off it. Covering a name counts for more than covering a picture.
TEST(ChartNames, AShipsTagMovesOffThePortsNamesThatItPassesAndThenOffTheirPictures) {
    const Rect ship = Rect::Between({200, -224}, {248, -176});
    const Vec2 tag(72, 16);
    const Rect above = Rect::Between({188, -174}, {260, -158});
    const Rect below = Rect::Between({188, -242}, {260, -226});
    const Rect right = Rect::Between({250, -208}, {322, -192});
    const Rect left = Rect::Between({126, -208}, {198, -192});
    const Rect nameAbove = Rect::Between({150, -170}, {215, -157});
    // Meets the place below but stays clear of the one on the right, which begins at y -208.
    const Rect nameBelow = Rect::Between({230, -250}, {290, -230});
    const struct {
        std::vector<Rect> Names;
        std::vector<Rect> Pictures;
        Rect Expected;
        const char* Why;
    } cases[] = {
        {{}, {}, above, "above the ship on open sea"},
        {{nameAbove}, {}, below, "below, off a name above"},
        {{nameAbove, nameBelow}, {}, right, "beside, off names above and below"},
        {{nameAbove, nameBelow}, {Rect::Between({300, -215}, {330, -191})}, left, "off a port's picture as well"},
        {{above, below, right}, {left}, left, "over a picture rather than a name"},
        {{above, below, right, Rect::Between({190, -200}, {198, -196})},
         {},
         left,
         "the least covered, where every place covers a name"},
    };
    for (const auto& [names, pictures, expected, why] : cases) {
        const Rect placed = ChartLabels::PlaceTag(ship, tag, names, pictures);
        // The corner and the size together fix the whole rectangle. In the last case the left
        // place wins because its name covers only 8 by 4 units of the tag, while the other three
        // are covered entirely.
        EXPECT_EQ(placed.Min(), expected.Min()) << why;
        EXPECT_EQ(placed.Size(), tag) << why;
    }
}

} // namespace
} // namespace game
