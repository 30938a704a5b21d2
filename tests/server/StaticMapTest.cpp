/*
 * Checks the map code at three depths: the shoreline data by asking for the level at known places,
 * the smoothing of coasts on a drawn staircase, and the finished map service through HTTP
 * requests. The first needs the shoreline files in the default geography folder, while the second
 * works on plain arrays without a server.
 */
#include "server/maps/StaticMap.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using StaticMap = ServerTest;

// Gives 0 for sea, 1 for land and 2 for a lake on land. The data is opened anew for each call, and
// missing files throw, so the test fails with a clear message instead of reading through a null
// pointer.
int LevelAt(char resolution, double latitude, double longitude) {
    Coastlines coastlines(ServerOptions{}.GeographyFolder);
    ShoreBins* bins = coastlines.Bins(resolution);
    if (!bins)
        throw std::runtime_error("the shorelines are not installed");
    std::vector<int> levels(1);
    Coastlines::LevelsAlong(*bins, latitude, longitude, 0.001, levels);
    return levels[0];
}

TEST(Shorelines, TellTheSeaTheLandAndItsLakes) {
    // The two points at Split lie 0.02 degrees of latitude apart, about two kilometres, so a small
    // shift of the shorelines would show.
    const struct {
        double Latitude, Longitude;
        int Level;
        const char* Place;
    } places[] = {
        {45.0, 10.0, 1, "the plain of the Po"},
        {43.0, 5.0, 0, "the gulf of Lion"},
        {46.45, 6.55, 2, "Lake Geneva"},
        {43.51, 16.44, 1, "Split"},
        {43.49, 16.44, 0, "the channel off Split"},
        {42.64, 18.11, 1, "Dubrovnik"},
        {60.39, 5.30, 0, "the harbour of Bergen"},
        {34.5, 129.0, 0, "the strait off Busan"},
    };
    for (const char resolution : {'f', 'h', 'i'}) {
        for (const auto& place : places) {
            // The coarser resolutions lose the narrow waters.
            if (resolution == 'i' && std::string_view(place.Place).starts_with("the channel"))
                continue;
            EXPECT_EQ(LevelAt(resolution, place.Latitude, place.Longitude), place.Level)
                << place.Place << " at " << resolution;
        }
    }
}

TEST(Shorelines, AreRoundedOffWhereTheirStepsSpanSeveralPixels) {
    // Land above a staircase of steps ten pixels high and wide.
    constexpr int Side = 120, Step = 10;
    std::vector<float> stairs(Side * Side);
    // In row 25, for example, y / Step is 2, so the land begins at x = 30.
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            stairs[y * Side + x] = x / Step > y / Step ? 1.0f : 0.0f;
    }
    // Where the coast leaves the water on each row, and how far it moves from one row to the next.
    const auto largestJump = [](const std::vector<float>& land) {
        int largest = 0, before = -1;
        // The first and last ten rows are left out, where smoothing meets the border of the
        // picture.
        for (int y = Step; y < Side - Step; ++y) {
            int x = 0;
            // A value of one half counts as land, which gives smoothed, fractional values a
            // definite shore.
            while (x < Side && land[y * Side + x] < 0.5f)
                ++x;
            if (before >= 0)
                largest = std::max(largest, std::abs(x - before));
            before = x;
        }
        return largest;
    };
    ASSERT_EQ(largestJump(stairs), Step);

    std::vector<float> far = stairs;
    // The last argument is the size of a pixel in degrees. Here a step of the data is as wide as
    // one pixel, so there is nothing to round off.
    SmoothShores(far, Side, Side, ShoreStepDegrees);
    EXPECT_EQ(far, stairs) << "steps of a pixel are left alone";
    std::vector<float> near = stairs;
    // Now a pixel is a tenth of a step, so each step spans ten pixels, and the jumps of ten must
    // shrink to three or less.
    SmoothShores(near, Side, Side, ShoreStepDegrees / Step);
    EXPECT_LE(largestJump(near), 3);
}

TEST_F(StaticMap, AnswersOnlyTheRightKeyAndSoundQueries) {
    const auto get = [this](const std::string& query) {
        return TestClient(server_->Port()).Download("/maps/api/staticmap?" + query);
    };
    const std::string key = "key=" + options_.StaticMapKey;
    // Ends in "maptype=", so the type has to be the first thing appended.
    const std::string place = "center=43.5081,16.4402&zoom=13&size=320x180&scale=1&maptype=";
    const auto terrain = get(place + "terrain&" + key);
    ASSERT_TRUE(terrain);
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(terrain->substr(1, 3), "PNG");
    const auto hybrid = get(place + "hybrid&" + key);
    ASSERT_TRUE(hybrid);
    EXPECT_NE(*hybrid, *terrain);
    // This key has the right length, so its characters alone must cause the refusal.
    EXPECT_EQ(get(place + "terrain&key=" + std::string(options_.StaticMapKey.size(), 'x')), std::nullopt);
    EXPECT_EQ(get(place + "terrain"), std::nullopt);
    // The right key is appended to each of these, so the refusal must come from the query itself.
    for (const char* bad : {"center=91,16&size=320x180&", "center=43,16&size=9000x180&", "center=43&size=320x180&",
                            "center=43,16&size=320x180&maptype=paper&", "center=43,16&size=320x180&scale=3&"})
        EXPECT_EQ(get(std::string(bad) + key), std::nullopt) << bad;
}

} // namespace
} // namespace server
