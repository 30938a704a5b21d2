/*
 * Turns loosely typed JSON values into the C++ types that callers ask for. The As... helpers each
 * try the kinds of value they accept and return nothing when none fits; the TryConvert overloads
 * add range checks and store the result through Assign. The public templates decide what a failure
 * means: a default with a log line, or a ConversionError.
 */
#include "core/JsonDecode.h"

#include "base/Strings.h"
#include "core/MyDebug.h"
#include "core/TimeManager.h"

#include <cmath>
#include <limits>
#include <utility>

namespace game {
namespace {

std::optional<std::int64_t> AsInteger(const Json& data) {
    constexpr double Limit = 0x1p63;
    if (const auto* integer = data.IfInteger())
        return *integer;
    // The upper bound is exclusive because 2^63 itself does not fit into 64 signed bits, while
    // -2^63 does. NaN fails the comparison. Under the default rounding mode halves go to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4.
    if (const auto* real = data.IfReal())
        return *real >= -Limit && *real < Limit ? std::optional(ToInt64(std::nearbyint(*real))) : std::nullopt;
    if (const auto* text = data.IfText())
        return ParseInt64(*text);
    if (const auto* flag = data.IfBool())
        return *flag;
    return std::nullopt;
}

std::optional<double> AsReal(const Json& data) {
    if (const auto* real = data.IfReal())
        return *real;
    // Thousands separators are dropped, so "1,234.5" reads as 1234.5. AsInteger passes its text on
    // with the commas in place.
    if (const auto* text = data.IfText())
        return ParseDouble(ReplaceAll(*text, ",", ""));
    return AsInteger(data);
}

// Text must be the word true or false, in any case and with spaces around it; the text "1" does
// not convert, though the number 1 gives true.
std::optional<bool> AsBool(const Json& data) {
    if (const auto* text = data.IfText()) {
        const std::string word = ToLower(Trim(*text));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    }
    const auto number = AsReal(data);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::string> AsText(const Json& data) {
    if (const auto* text = data.IfText())
        return *text;
    if (const auto* integer = data.IfInteger())
        return std::to_string(*integer);
    if (const auto* real = data.IfReal())
        return FormatArg(*real).ToString();
    if (const auto* flag = data.IfBool())
        return FormatArg(*flag).ToString();
    // Null counts as empty text, but a list or a map has no text and fails.
    return data.IsNull() ? std::optional(std::string()) : std::nullopt;
}

std::string TextForm(const Json& data) {
    return AsText(data).value_or(data.Dump());
}

template <class Result, class T>
bool Assign(std::optional<Result> result, T& value) {
    if (result)
        value = static_cast<T>(std::move(*result));
    return result.has_value();
}

template <class Integer>
bool AssignInteger(const Json& data, Integer& value) {
    const auto integer = AsInteger(data);
    // The range is checked before Assign casts, so 300 fails for a uint8_t instead of wrapping to
    // 44.
    return integer && std::in_range<Integer>(*integer) && Assign(integer, value);
}

} // namespace

DateTime JsonDecode::ToTime(std::string_view key, const Json& data) {
    return TimeManager::ParseExact(To<std::string>(key, data));
}

bool JsonDecode::TryConvert(const Json& data, std::int64_t& value) {
    return Assign(AsInteger(data), value);
}

bool JsonDecode::TryConvert(const Json& data, int& value) {
    return AssignInteger(data, value);
}

bool JsonDecode::TryConvert(const Json& data, std::uint8_t& value) {
    return AssignInteger(data, value);
}

bool JsonDecode::TryConvert(const Json& data, double& value) {
    return Assign(AsReal(data), value);
}

bool JsonDecode::TryConvert(const Json& data, float& value) {
    // Beyond a float's range the conversion itself would be undefined, so such a number does not convert.
    const auto real = AsReal(data);
    // NaN and infinity fail this comparison too, although a double accepts them.
    return real && std::abs(*real) <= std::numeric_limits<float>::max() && Assign(real, value);
}

bool JsonDecode::TryConvert(const Json& data, bool& value) {
    return Assign(AsBool(data), value);
}

bool JsonDecode::TryConvert(const Json& data, std::string& value) {
    return Assign(AsText(data), value);
}

bool JsonDecode::TryConvert(const Json& data, JsonList& value) {
    return (data.IsList() || data.IsNull()) && Assign(std::optional(data.Items()), value);
}

bool JsonDecode::TryConvert(const Json& data, JsonMap& value) {
    return (data.IsMap() || data.IsNull()) && Assign(std::optional(data.Members()), value);
}

bool JsonDecode::TryConvert(const Json& data, Json& value) {
    value = data;
    return true;
}

void JsonDecode::LogFailureAtKey(std::string_view type, std::string_view fallback, std::string_view key) {
    MyDebug::LogError(Format("To {0}(default(T):{1}) key => {2}", type, fallback, key));
}

void JsonDecode::LogFailureOfValue(std::string_view type, std::string_view fallback, const Json& data) {
    // Null and empty text both have an empty text form, which is how they stay out of the log.
    if (const std::string text = TextForm(data); !text.empty())
        MyDebug::LogError(Format("To {0}(default(T):{1} )\ndata => {2}", type, fallback, text));
}

void JsonDecode::ThrowFailure(std::string_view type, const Json& data) {
    // A list or a map is not spelt out: it may hold the login token.
    throw ConversionError(Format("\"{0}\" does not convert to {1}", AsText(data).value_or("..."), type));
}

} // namespace game
