#pragma once

#include <cstdint>

namespace engine {

/// The frame's clock, in seconds. The scene advances it; everyone else only reads it, except for `Scale`.
struct Time {
    static constexpr float FixedDelta = 0.02f;

    /// How fast game time runs.
    static inline float Scale = 1;
    static inline float Delta = 0;
    static inline float UnscaledDelta = 0;
    static inline double Now = 0;
    static inline double UnscaledNow = 0;
    static inline std::int64_t Frame = 0;
};

} // namespace engine
