/*
 * Hands messages to the base log at three levels, and drops them while `debugging` is off, as it
 * is initially.
 */
#include "core/MyDebug.h"

#include "base/Log.h"

namespace game {

void MyDebug::Log(std::string_view message) {
    if (debugging)
        base::Log::Info(message);
}

void MyDebug::LogWarning(std::string_view message) {
    if (debugging)
        base::Log::Warning(message);
}

void MyDebug::LogError(std::string_view message) {
    if (debugging)
        base::Log::Error(message);
}

} // namespace game
