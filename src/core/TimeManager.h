#pragma once

#include "core/Singleton.h"

namespace game {

/// Keeps the clock that every timer runs against in step with the server's, and reads and writes times as text.
class TimeManager : public Singleton<TimeManager> {
public:
    /// The server's wall-clock time, whatever the device's zone or error.
    static DateTime Now();
    /// From 7:00 to 18:59.
    static bool IsMorning();
    /// Measures the offset anew from the reply's "ServerTime"; without one the last offset stays.
    void RecvGetServerTime(const Json& data);

    /// "yyyy-MM-dd HH:mm:ss". No text, or all zeros, is the minimum date; a malformed one throws.
    static DateTime ParseExact(std::string_view text);
    static DateTime ParseExact(std::string_view text, std::string_view format);
    /// A day stamp, "yyyyMMdd".
    static DateTime ParseShotExact(std::string_view text);

    /// The largest unit and, unless `single`, the next one if it is not zero: "2h 5m".
    static std::string GetTimeText(TimeSpan span, bool single = false);
    /// Like a clock: "51:04:05".
    static std::string GetTimeText2(TimeSpan span);

    static void set_TimeScale(float scale) { Time::Scale = scale; }

    /// The last server time received.
    DateTime ServerTime;

private:
    /// Server time minus device time.
    TimeSpan gapSec;
};

} // namespace game
