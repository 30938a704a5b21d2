/*
 * Reads numbers from text through one strict parser and draws random ones from a generator that
 * each thread has for itself.
 */
#include "base/Numbers.h"

#include "base/Strings.h"

#include <charconv>
#include <random>

namespace base {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Refuses empty text, a value out of range and leftovers, as in "12a".
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::mt19937& Generator() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

int RandomInt(int low, int high) {
    // The distribution includes its upper bound, hence high - 1: 3 and 6 give 3, 4 or 5.
    return high <= low ? low : std::uniform_int_distribution<int>(low, high - 1)(Generator());
}

float RandomFloat(float low, float high) {
    return high <= low ? low : std::uniform_real_distribution<float>(low, high)(Generator());
}

// Seeds the calling thread's generator only.
void SeedRandom(unsigned seed) {
    Generator().seed(seed);
}

} // namespace base
