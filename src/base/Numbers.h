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

/// Sums, differences and products of counts, which stop at the type's limits instead of overflowing: a count may be
/// any 64-bit number that a reply gives.
constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT64_MAX : INT64_MIN) : sum;
}

constexpr std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? INT64_MAX : INT64_MIN) : difference;
}

constexpr std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? INT64_MIN : INT64_MAX) : product;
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
