#pragma once

#include <array>
#include <string_view>

namespace game {

/// The game's own log, which stays silent until a tester switches it on in the debug menu.
struct MyDebug {
    static inline bool debugging = false;
    /// For a missing entry: (operation, key) and (operation, group, key).
    static constexpr std::array<std::string_view, 2> Formats{"{0} : Not Contains {1}", "{0} : {1} Not Contains {2}"};

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Break() {}
};

} // namespace game
