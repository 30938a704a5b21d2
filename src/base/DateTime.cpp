/*
 * Converts between a count of milliseconds and calendar fields, and between those fields and text.
 * Parsing and printing cut the pattern into runs of one letter, and the letter's position is also
 * the index of its field. Moments built from fields go through the clamped sum at the end, so they
 * stay inside the calendar.
 */
#include "base/DateTime.h"

#include "base/Numbers.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace base {
namespace {

constexpr date::sys_days FirstDay = date::year(1) / 1 / 1;

/// The pattern letters, in the order of `Fields`.
constexpr std::string_view Letters = "yMdHmsf";
using Fields = std::array<int, Letters.size()>;

date::year_month_day CalendarDay(DateTime time) {
    return FirstDay + date::days(TimeSpan{time.Ms}.Days());
}

/// Takes the run of equal characters at the front of a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // "yyyy-MM" gives "yyyy", then "-", then "MM"; the last run takes all that is left.
    const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // This is about 317,000 years; in milliseconds it is 1e16, which leaves a 64-bit sum ample
    // room.
    constexpr double Limit = 1e13;
    return {ToInt64(std::round(std::clamp(seconds, -Limit, Limit) * 1000))};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const date::sys_days firstOfMonth = date::year(year) / month / 1;
    // The day is plain arithmetic, so January 32 becomes February 1.
    const double days = (firstOfMonth - FirstDay).count() + day - 1.0;
    return DateTime().AddSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // A pattern without a date gives January 1 of year 1, and the time fields start at zero.
    Fields fields{1, 1, 1};
    while (!pattern.empty()) {
        const auto run = TakeRun(pattern);
        const auto field = Letters.find(run.front());
        std::size_t length = run.size();
        if (field == std::string_view::npos) {
            if (!text.starts_with(run))
                return std::nullopt;
        } else {
            const auto digits = std::min(text.find_first_not_of("0123456789"), text.size());
            if (digits < length)
                return std::nullopt;
            // A single letter takes two digits where it can: "H" reads 9 from "9:05" and 12 from
            // "12:05". Longer runs take exactly their own length.
            if (length == 1 && digits > 1)
                length = 2;
            fields[field] = ParseInt(text.substr(0, length)).value_or(0) + (run == "yy" ? 2000 : 0);
        }
        text.remove_prefix(length);
    }
    const auto [year, month, day, hour, minute, second, ms] = fields;
    // This must come before the conversion, which would carry February 30 into March instead of
    // refusing it.
    if (!text.empty() || year < 1 || !(date::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return From(year, month, day, hour, minute, second) + TimeSpan{ms};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second(), static_cast<int>(Ms % 1000)};
    std::string text;
    while (!pattern.empty()) {
        const auto run = TakeRun(pattern);
        // The run's length is the least width: March is "3" for M and "03" for MM.
        if (const auto field = Letters.find(run.front()); field == std::string_view::npos)
            text += run;
        else
            text += fmt::format("{:0{}}", run == "yy" ? fields[field] % 100 : fields[field], run.size());
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamping the span rather than the sum keeps the addition itself from overflowing.
    return {Ms + std::clamp(span.Ms, -Ms, MaxValue().Ms - Ms)};
}

} // namespace base
