/*
 * Answers with a base moment plus a shift, both kept in atomics that all threads share. The base
 * is the held moment, or the system's time while none is held, so advancing also shifts a running
 * clock until the reset.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace base {
namespace {

constexpr std::int64_t Running = 0;
std::atomic<std::int64_t> heldAtMs = Running;
std::atomic<std::int64_t> advancedMs = 0;

std::int64_t SystemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

DateTime Clock::UtcNow() {
    const std::int64_t held = heldAtMs;
    return DateTime::UnixEpoch() + TimeSpan{(held == Running ? SystemMs() : held) + advancedMs};
}

DateTime Clock::LocalNow() {
    // Timers ask thousands of times a frame, and the zone's offset is slow to look up.
    thread_local std::time_t knownSecond = -1;
    thread_local TimeSpan zoneOffset;

    const DateTime now = UtcNow();
    // The offset is looked up again once the second changes, so a switch to summer time is
    // noticed.
    if (const std::time_t second = (now - DateTime::UnixEpoch()).Ms / 1000; second != knownSecond) {
        std::tm local{};
        localtime_r(&second, &local);
        zoneOffset = {local.tm_gmtoff * 1000};
        knownSecond = second;
    }
    return now + zoneOffset;
}

void Clock::Hold() {
    // A second hold keeps the first moment.
    if (heldAtMs == Running)
        heldAtMs = SystemMs();
}

void Clock::Advance(TimeSpan span) {
    advancedMs += span.Ms;
}

void Clock::Reset() {
    heldAtMs = Running;
    advancedMs = 0;
}

} // namespace base
