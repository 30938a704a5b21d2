#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A length of time in milliseconds, which may be negative.
struct TimeSpan {
    std::int64_t Ms = 0;

    /// These saturate far beyond the calendar's range, so that sums of absurd values cannot overflow.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(Ms) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }

    /// The fields of "d days h:m:s", each with the sign of the whole.
    int Days() const { return static_cast<int>(Ms / 86'400'000); }
    int Hours() const { return static_cast<int>(Ms / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(Ms / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(Ms / 1000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {Ms + other.Ms}; }
    TimeSpan operator-(TimeSpan other) const { return {Ms - other.Ms}; }
    TimeSpan operator-() const { return {-Ms}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A calendar moment without a zone, from year 1 to year 9999. The default is the minimum date, meaning "no time".
struct DateTime {
    std::int64_t Ms = 0; ///< Since 0001-01-01 00:00:00.

    static constexpr std::string_view StandardPattern = "yyyy-MM-dd HH:mm:ss";

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return {315'537'897'599'999}; }
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return {62'135'596'800'000}; }

    /// Patterns are made of yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and fff; other characters stand for themselves.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = StandardPattern);
    std::string ToString(std::string_view pattern = StandardPattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const { return (TimeSpan{Ms}.Days() + 1) % 7; }
    TimeSpan TimeOfDay() const { return {Ms % 86'400'000}; }
    DateTime Date() const { return {Ms - TimeOfDay().Ms}; }

    /// Sums stop at the ends of the calendar.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {Ms - other.Ms}; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace base
