#pragma once

#include "core/Singleton.h"

#include <chrono>

namespace game {

/// Times a section of code for the log.
class StopwatchManager : public Singleton<StopwatchManager> {
public:
    void StartDebug(std::string section);
    void EndDebug();

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::string label;
};

} // namespace game
