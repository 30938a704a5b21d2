/*
 * Checks the game clock that follows the server, the texts for remaining times, and the evaluator
 * for formulas sent by the server. The clock tests set a server time and then advance the fake
 * clock; the formula test sends rows and evaluates them with numbers put in for the letters.
 */
#include "core/CalculusManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "tests/core/CoreTest.h"

namespace game {
namespace {

using TimeManagerTest = CoreTest;
using CalculusTest = CoreTest;

TEST_F(TimeManagerTest, FollowsTheLastUsableServerTime) {
    TimeManager& time = TimeManager::Instance();
    time.RecvGetServerTime(Json::Map({{"ServerTime", "2020-01-01 18:55:00"}}));
    Clock::Advance(TimeSpan::FromSeconds(299));
    // None of these replies holds a usable time, so the clock runs on from the first one: 18:55:00
    // plus 299 seconds is 18:59:59.
    for (const char* reply : {"{}", R"({"ServerTime": ""})", R"({"ServerTime": "0000-00-00 00:00:00"})"})
        time.RecvGetServerTime(Parsed(reply));
    EXPECT_THROW(time.RecvGetServerTime(Json::Map({{"ServerTime", "2020-02-30 00:00:00"}})), ConversionError);

    EXPECT_EQ(TimeManager::Now().ToString(), "2020-01-01 18:59:59");
    EXPECT_TRUE(TimeManager::IsMorning());
    // Morning ends exactly at 19:00:00; twelve hours later, at 07:00:00, it is morning again.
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
    // The pair shows the largest unit and the one right below it, if that is not zero: 86460
    // seconds are a day and a minute, but the hours are zero, so only 1d is written.
    for (const auto& c : cases) {
        const auto span = TimeSpan::FromSeconds(c.Seconds);
        EXPECT_EQ(TimeManager::GetTimeText(span, false), c.Pair);
        EXPECT_EQ(TimeManager::GetTimeText(span, true), c.Single);
        EXPECT_EQ(TimeManager::GetTimeText2(span), c.ClockStyle);
    }
}

TEST_F(CalculusTest, SubstitutesEvaluatesAndRounds) {
    const struct {
        const char* Formula;
        float A, B;
        std::optional<int> Result;
    } cases[] = {
        {"A*1.5", 3, 0, 4},
        {"A*1.5", 5, 0, 8},
        {"(A+B)*10/100", 100, 50, 15},
        {"A/B*10", 1, 4, 2},
        {"1+A%B*2", 7, 4, 7},
        {"A%B", 7, -4, 3},
        {"-A-B", -3, -4, 7},
        {"A", 12345678, 0, 12345680}, // Seven digits, and an exponent.
        {"A*C", 1, 2, {}},
        {"A/B", 1, 0, {}},
        {"A*B", 1e5f, 1e5f, {}},
        {"1,5", 0, 0, {}},
        {"", 0, 0, {}},
    };
    CalculusManager& calculus = CalculusManager::Instance();
    // Halves go to the even neighbour: 4.5 gives 4, 7.5 gives 8 and 2.5 gives 2. A remainder takes
    // the sign of the dividend. A letter without a value, a division by zero and a result too
    // large for an int all throw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        // Of two rows with the same index the later one counts.
        calculus.RecvServerData({Json::List({301, "replaced"}), Json::List({301, c.Formula})});
        const auto evaluate = [&] { return calculus.GetCalculusValue(CalculusKind::TradeTimeSec, c.A, c.B); };
        if (c.Result)
            EXPECT_EQ(evaluate(), c.Result);
        else
            EXPECT_THROW(evaluate(), ConversionError);
    }

    calculus.RecvServerData({Json::List({306, "A/B+C*D"})});
    // The float form does not round: 1/4 + 2*3 is 6.25.
    EXPECT_EQ(calculus.GetCalculusValue<float>(CalculusKind::TradeFinalProfit, 1, 4, 2, 3), 6.25f);
    // New data replaces the whole set, so formula 301 is gone, and a missing formula gives 0
    // instead of throwing.
    EXPECT_EQ(calculus.GetCalculusValue(CalculusKind::TradeTimeSec, 1), 0);
}

} // namespace
} // namespace game
