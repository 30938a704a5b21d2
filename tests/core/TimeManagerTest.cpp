/*
 * Checks the clock that follows the server's time and the texts for remaining times. The first
 * test sets a time, advances the fake clock and sends replies that must not disturb it; the second
 * writes spans in three styles.
 */
#include "core/TimeManager.h"
#include "core/JsonDecode.h"
#include "core/TextData.h"
#include "tests/core/CoreTest.h"

namespace game {
namespace {

using TimeManagerTest = CoreTest;

TEST_F(TimeManagerTest, FollowsTheLastUsableServerTime) {
    TimeManager& time = TimeManager::Instance();
    time.RecvGetServerTime(Json::Map({{"ServerTime", "2020-01-01 18:55:00"}}));
    Clock::Advance(TimeSpan::FromSeconds(299));
    for (const char* reply : {"{}", R"({"ServerTime": ""})", R"({"ServerTime": "0000-00-00 00:00:00"})"})
        time.RecvGetServerTime(Parse(reply));
    // An impossible date throws, and the check below shows that it also leaves the earlier time in
    // force.
    EXPECT_THROW(time.RecvGetServerTime(Json::Map({{"ServerTime", "2020-02-30 00:00:00"}})), ConversionError);

    EXPECT_EQ(TimeManager::Now().ToString(), "2020-01-01 18:59:59");
    EXPECT_TRUE(TimeManager::IsMorning());
    // One second moves the clock from 18:59:59 to 19:00:00, where morning ends.
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(TimeManager::IsMorning());
    Clock::Advance(TimeSpan::FromHours(12));
    EXPECT_TRUE(TimeManager::IsMorning());
}

TEST_F(TimeManagerTest, WritesRemainingTimes) {
    TextData::Init(LanguageCode::en);
    const struct {
        int Seconds;
        const char *Pair, *Single, *ClockStyle;
    } cases[] = {
        {183845, "2d 3h", "2d", "51:04:05"}, {86460, "1d", "1d", "24:01:00"}, {3660, "1h 1m", "1h", "01:01:00"},
        {3601, "1h", "1h", "01:00:01"},      {61, "1m 1s", "1m", "00:01:01"}, {0, "0s", "0s", "00:00:00"},
        {-65, "-5s", "-5s", "00:00:00"},
    };
    // 183845 seconds are 2 days, 3 hours, 4 minutes and 5 seconds; the clock style folds the days
    // into 51 hours. For -65 the texts show only the seconds part, -5, and the clock style stops
    // at zero.
    for (const auto& c : cases) {
        const auto span = TimeSpan::FromSeconds(c.Seconds);
        EXPECT_EQ(TimeManager::GetTimeText(span, false), c.Pair);
        EXPECT_EQ(TimeManager::GetTimeText(span, true), c.Single);
        EXPECT_EQ(TimeManager::GetTimeText2(span), c.ClockStyle);
    }
}

} // namespace
} // namespace game
