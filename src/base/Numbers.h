#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace base {

/// Truncates towards zero. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
template <class Integer>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

constexpr int ToInt(double value) {
    return Truncate<int>(value);
}

constexpr std::int64_t ToInt64(double value) {
    return Truncate<std::int64_t>(value);
}

/// Rounds to the nearest integer, halves to the even one.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Read the whole text, blanks around it aside, whatever the locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Random numbers for looks and sounds, in [low, high). An empty range gives `low`.
int RandomInt(int low, int high);
float RandomFloat(float low, float high);
void SeedRandom(unsigned seed);

} // namespace base
