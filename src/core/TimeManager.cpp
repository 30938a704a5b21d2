/*
 * Derives server time from the device clock and converts times from and to text. RecvGetServerTime
 * stores the gap between the two clocks, and Now adds it to the local clock at each call. The
 * wording of spans comes from TextData, so its texts must be loaded before one is written.
 */
#include "core/TimeManager.h"

#include "base/Clock.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TextData.h"

namespace game {
namespace {

// Month 0 and day 0 don't exist, so this value is compared as text before any parsing.
constexpr std::string_view serverInitTime = "0000-00-00 00:00:00";
constexpr std::string_view timeParser = DateTime::StandardPattern;
constexpr std::string_view m_sTimeParserShot = "yyyyMMdd";

constexpr int FirstDayHour = 7;
constexpr int FirstNightHour = 19;

// The values, 1 to 8, are indices in the Time category, so their order must match the text files.
enum TimeText { Days = 1, DaysHours, Hours, HoursMinutes, Minutes, MinutesSeconds, Seconds, ClockStyle };

std::string Compose(TimeText text, const auto&... values) {
    return Format(TextData::GetText(TextCategory::Time, text), values...);
}

} // namespace

DateTime TimeManager::Now() {
    return Clock::LocalNow() + Instance().gapSec;
}

bool TimeManager::IsMorning() {
    const int hour = Now().Hour();
    return hour >= FirstDayHour && hour < FirstNightHour;
}

void TimeManager::RecvGetServerTime(const Json& data) {
    const DateTime received = JsonDecode::ToTime(JsonKey::ServerTime, data);
    // Going on with the minimum date would push Now back to about that date.
    if (received == DateTime::MinValue())
        return;
    ServerTime = received;
    gapSec = ServerTime - Clock::LocalNow();
}

DateTime TimeManager::ParseExact(std::string_view text) {
    return text == serverInitTime ? DateTime::MinValue() : ParseExact(text, timeParser);
}

DateTime TimeManager::ParseExact(std::string_view text, std::string_view format) {
    if (text.empty() || format.empty())
        return DateTime::MinValue();
    if (const auto time = DateTime::Parse(text, format))
        return *time;
    throw ConversionError(Format("\"{0}\" is not a time of the form {1}", text, format));
}

DateTime TimeManager::ParseShotExact(std::string_view text) {
    return ParseExact(text, m_sTimeParserShot);
}

std::string TimeManager::GetTimeText(TimeSpan span, bool single) {
    // 2 h 5 min 9 s gives 2 and 5, dropping the seconds; 2 h 0 min 9 s gives the hours alone.
    const auto compose = [single](TimeText alone, int count, TimeText paired, int next) {
        return next >= 1 && !single ? Compose(paired, count, next) : Compose(alone, count);
    };
    if (span.Days() >= 1)
        return compose(Days, span.Days(), DaysHours, span.Hours());
    if (span.Hours() >= 1)
        return compose(Hours, span.Hours(), HoursMinutes, span.Minutes());
    if (span.Minutes() >= 1)
        return compose(Minutes, span.Minutes(), MinutesSeconds, span.Seconds());
    return Compose(Seconds, span.Seconds());
}

std::string TimeManager::GetTimeText2(TimeSpan span) {
    span = std::max(span, TimeSpan{});
    // Total hours take in the days: 2 days 03:04:05 gives 51, 4 and 5.
    return Compose(ClockStyle, ToInt64(span.TotalHours()), span.Minutes(), span.Seconds());
}

} // namespace game
