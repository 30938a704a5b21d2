#pragma once

#include <atomic>

namespace engine {

/// Held for as long as an answer from outside the frame loop is due (a request, a chat reply). While any is held, the
/// driver lets game time pass no faster than real time, so that the answer is not late merely because it ran ahead.
class OutsideWait {
public:
    OutsideWait() { ++count_; }
    ~OutsideWait() { --count_; }
    OutsideWait(const OutsideWait&) = delete;
    OutsideWait& operator=(const OutsideWait&) = delete;

    static bool Any() { return count_ > 0; }

private:
    static inline std::atomic<int> count_ = 0;
};

} // namespace engine
