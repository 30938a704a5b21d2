#pragma once

#include "base/DateTime.h"

namespace base {

/// The device's clock, for any thread. Nothing else asks the system for the date, so that the driver can own time.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// From now on time passes only through `Advance`.
    static void Hold();
    static void Advance(TimeSpan span);
    /// Follows the system again.
    static void Reset();
};

} // namespace base
