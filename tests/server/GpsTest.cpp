/*
 * Checks the commands of the map against a running server: who is seen near by, what moving from a
 * start point pays, and when the player's place may be shown. A position goes in as MapXPos, the
 * latitude, and MapYPos, the longitude. Asking who is around also leaves the asker's own position
 * behind for others to see, so the order of the calls to Around matters. Clock::Advance moves the
 * server's time past the limits under test.
 */
#include "base/Clock.h"
#include "tests/server/ServerTest.h"

#include <cmath>

namespace server {
namespace {

using base::Clock;
using base::TimeSpan;
using Gps = ServerTest;

Json Around(TestClient& client, double x, double y) {
    return client.Send("Gps/GetAroundUser", {{"MapXPos", x}, {"MapYPos", y}})["AroundUser"];
}

/// The distance in kilometres, as the crow flies.
double Km(double x0, double y0, double x1, double y1) {
    // A degree of longitude shrinks with the cosine of the latitude: at 45.4333, 0.01 degrees are
    // 1.11 km to the north but only 0.78 km to the east.
    const double north = (x1 - x0) * 111.2;
    const double east = (y1 - y0) * 111.2 * std::cos(x0 * 3.14159265 / 180);
    return std::hypot(north, east);
}

TEST_F(Gps, ThePlayerSeesAFewResidentsNearByAndOthersWhereTheySaidTheyWere) {
    const Json around = Around(marco_, 45.4333, 12.3333);
    const Json& self = around[std::to_string(marco_.UserId)];
    EXPECT_EQ(self["NkNm"], Json("Marco"));
    EXPECT_NEAR(*self["XPos"].IfReal(), 45.4333, 1e-5);
    // Marco's own entry is among them, so this means three to five others.
    ASSERT_GE(around.Members().size(), 4u);
    ASSERT_LE(around.Members().size(), 6u);
    for (const auto& [id, entry] : around.Members()) {
        EXPECT_LT(Km(45.4333, 12.3333, *entry["XPos"].IfReal(), *entry["YPos"].IfReal()), 0.5) << id;
        EXPECT_TRUE(entry.Has("UserLv") && entry.Has("IconIdx") && entry.Has("RkIdx") && entry.Has("IcChgCnt"));
    }
    // Standing still, the same neighbours stay where they were.
    EXPECT_EQ(Around(marco_, 45.4333, 12.3333), around);

    TestClient lucia = NewPlayer("Lucia");
    // About 0.9 km from Marco, so other players are seen from further off than the half kilometre
    // within which his own list lay.
    const Json seen = Around(lucia, 45.44, 12.34);
    ASSERT_TRUE(seen.Has(std::to_string(marco_.UserId)));
    EXPECT_NEAR(*seen[std::to_string(marco_.UserId)]["YPos"].IfReal(), 12.3333, 1e-5);
    EXPECT_TRUE(Around(marco_, 45.4333, 12.3333).Has(std::to_string(lucia.UserId)));
    // Far away, or a day later, they are not.
    EXPECT_FALSE(Around(lucia, 50.0, 12.34).Has(std::to_string(marco_.UserId)));
    // Lucia asks from the near point again, so only the age of Marco's last position can explain
    // his absence.
    Clock::Advance(TimeSpan::FromHours(25));
    EXPECT_FALSE(Around(lucia, 45.44, 12.34).Has(std::to_string(marco_.UserId)));
}

TEST_F(Gps, ResidentsLiveAtTheirHarbours) {
    // The game's own account lives in Dubrovnik.
    const Json around = Around(marco_, 42.65, 18.10);
    ASSERT_TRUE(around.Has("1"));
    EXPECT_NEAR(*around["1"]["XPos"].IfReal(), 42.6403, 1e-4);
}

TEST_F(Gps, TheDistanceRewardCountsFromTheStartPointWithTheClientsMeasure) {
    const auto move = [this](const char* command, double x, double y) {
        return marco_.Send(command, {{"MapXPos", x}, {"MapYPos", y}});
    };
    // There is no start point yet to measure from.
    EXPECT_EQ(RefusalOf(move("Gps/GpsMoveRwd", 37.5, 127.01)), Code::NotFound);
    EXPECT_EQ(RefusalOf(move("Gps/GpsMoveSet", 0, 0)), Code::BadRequest);
    const Json set = move("Gps/GpsMoveSet", 37.5, 127.0);
    EXPECT_NEAR(*set["user_move_gps"]["XPos"].IfReal(), 37.5, 1e-5);

    // 0.01 degrees of latitude count 0.9 km, which is too near; as many of longitude 1.116 km.
    EXPECT_EQ(RefusalOf(move("Gps/GpsMoveRwd", 37.51, 127.0)), Code::TooNearStart);
    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    const Json paid = move("Gps/GpsMoveRwd", 37.5, 127.01);
    const double level = static_cast<double>(marco_.Goods(GoodsType::UserLevel));
    // At level 1 this is 55.8 * 1.18 = 65.84, so 66 gold. The level is a double, so that 9 / 50 of
    // it is not cut to a whole number.
    const auto expected = std::lround(1.116 * 50 * (1 + level * 9 / 50));
    EXPECT_NEAR(static_cast<double>(marco_.Goods(GoodsType::Gold) - gold), static_cast<double>(expected), 1);
    EXPECT_NEAR(*paid["user_move_gps"]["YPos"].IfReal(), 127.01, 1e-5);
    EXPECT_EQ(paid["user_move_gps"]["RwdCnt"], Json(1));

    // With the reward above these make three in a day. The fourth is refused for the count alone,
    // as the same move is paid a day later.
    EXPECT_FALSE(RefusalOf(move("Gps/GpsMoveRwd", 37.5, 127.03)));
    EXPECT_FALSE(RefusalOf(move("Gps/GpsMoveRwd", 37.5, 127.05)));
    EXPECT_EQ(RefusalOf(move("Gps/GpsMoveRwd", 37.5, 127.07)), Code::LimitReached);
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(RefusalOf(move("Gps/GpsMoveRwd", 37.5, 127.07)));
}

TEST_F(Gps, TheFirstShowingIsFreeAndEachLaterOneFollowsAVideo) {
    EXPECT_EQ(marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}})["user_gps_shows"]["ShowHvCnt"], Json(1));
    const Json shown = marco_.Send("Gps/GpsShowTm");
    EXPECT_EQ(shown["user_gps_shows"]["ShowHvCnt"], Json(0));
    EXPECT_EQ(shown["user_gps_shows"]["ShowTm"], Json(Clock::LocalNow().AddMinutes(60).ToString()));
    // While it shows, asking again changes nothing.
    EXPECT_EQ(marco_.Send("Gps/GpsShowTm")["user_gps_shows"], shown["user_gps_shows"]);

    // One minute past the 60 of the showing, whose start used up the one in ShowHvCnt.
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(RefusalOf(marco_.Send("Gps/GpsShowTm")), Code::AdNotWatched);
    const Json watched = marco_.Send("User/ShowADRwd", {{"AdKnd", 7}, {"ShowAd", 1}});
    EXPECT_EQ(watched["user_gps_shows"]["ShowHvCnt"], Json(1));
    EXPECT_EQ(marco_.Send("Gps/GpsShowTm")["user_gps_shows"]["ShowHvCnt"], Json(0));
}

} // namespace
} // namespace server
