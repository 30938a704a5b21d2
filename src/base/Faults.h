#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Things that went wrong but that the program outlives. A player only finds them in the log; a test fails on them.
class Faults {
public:
    static void Report(std::string_view where, std::string_view what);
    /// Records, without a log line, that a text, sprite, sound or template was asked for and is not there.
    static void ReportMissing(std::string_view kind, std::string_view name);
    /// Hands over, and forgets, what was recorded. A test that expects a fault takes it.
    static std::vector<std::string> Take();
};

/// Runs the action; an exception from it is reported and goes no further. False when there was one.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Faults::Report(where, error.what());
        return false;
    }
}

} // namespace base
