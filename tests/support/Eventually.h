#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Waits, in real time, for something that another thread brings about; false after ten seconds. `step` runs between
/// the looks.
inline bool Eventually(
    const std::function<bool()>& condition, const std::function<void()>& step = [] {}) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 10s; !condition(); std::this_thread::sleep_for(200us)) {
        if (steady_clock::now() > end)
            return false;
        step();
    }
    return true;
}
