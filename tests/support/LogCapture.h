#pragma once

#include "base/Log.h"

#include <string>
#include <utility>
#include <vector>

/// Collects what the main thread logs while it exists.
class LogCapture {
public:
    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
    base::Log::Subscription subscription_ =
        base::Log::Subscribe([this](base::LogLevel, std::string_view line) { lines_.emplace_back(line); });
};
