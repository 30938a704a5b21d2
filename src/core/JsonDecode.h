#pragma once

#include "core/Game.h"

#include <stdexcept>

namespace game {

/// A decoded value cannot be had as the type that was asked for.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads typed values from decoded JSON: `int`, `int64_t`, `uint8_t`, `float`, `double`, `bool`, `std::string`,
/// `JsonList`, `JsonMap` and enumerations. A missing text, list or map reads as empty. To walk a section without
/// copying it, write `data[key].Items()`.
class JsonDecode {
public:
    /// The value under the key. A missing key gives the default silently, a value that does not convert with a log
    /// line.
    template <class T>
    static T To(std::string_view key, const Json& data) {
        T value{};
        const Json* member = data.Find(key);
        if (member ? !TryConvert(*member, value) : !data.IsMap())
            LogFailureAtKey(TypeName<T>(), DefaultText<T>(), key);
        return value;
    }

    /// A value in hand. One that does not convert gives the default, with a log line unless it is null or empty.
    template <class T>
    static T To(const Json& data) {
        T value{};
        if (!TryConvert(data, value))
            LogFailureOfValue(TypeName<T>(), DefaultText<T>(), data);
        return value;
    }

    /// Overwrites the variable if the key is there; throws `ConversionError` if its value does not convert.
    template <class T>
    static void To(T* value, std::string_view key, const Json& data) {
        if (const Json* member = data.Find(key))
            *value = Convert<T>(*member);
    }
    template <class T>
    requires(!std::is_const_v<T>) static void To(T* value, const Json& data) { *value = Convert<T>(data); }

    /// Null gives an empty list; anything else that is no list of `T` throws `ConversionError`.
    template <class T = Json>
    static std::vector<T> ToList(const Json& data) {
        std::vector<T> list;
        for (const Json& item : Convert<JsonList>(data))
            list.push_back(Convert<T>(item));
        return list;
    }
    template <class T>
    static void ToList(std::vector<T>* value, const Json& data) {
        *value = ToList<T>(data);
    }

    /// The server time under the key; the minimum date when there is none. A malformed one throws.
    static DateTime ToTime(std::string_view key, const Json& data);

    /// The conversion behind every read; throws `ConversionError`.
    template <class T>
    static T Convert(const Json& data) {
        T value{};
        if (!TryConvert(data, value))
            ThrowFailure(TypeName<T>(), data);
        return value;
    }

private:
    // Each leaves the value alone when it fails.
    static bool TryConvert(const Json& data, std::int64_t& value);
    static bool TryConvert(const Json& data, int& value);
    static bool TryConvert(const Json& data, std::uint8_t& value);
    static bool TryConvert(const Json& data, double& value);
    static bool TryConvert(const Json& data, float& value);
    static bool TryConvert(const Json& data, bool& value);
    static bool TryConvert(const Json& data, std::string& value);
    static bool TryConvert(const Json& data, JsonList& value);
    static bool TryConvert(const Json& data, JsonMap& value);
    static bool TryConvert(const Json& data, Json& value);
    template <class Enum>
    requires std::is_enum_v<Enum>
    static bool TryConvert(const Json& data, Enum& value) {
        int number = 0;
        if (!TryConvert(data, number))
            return false;
        value = static_cast<Enum>(number);
        return true;
    }

    template <class T>
    static constexpr std::string_view DefaultText() {
        return std::is_same_v<T, bool> ? "False" : std::is_scalar_v<T> ? "0" : "";
    }
    static void LogFailureAtKey(std::string_view type, std::string_view fallback, std::string_view key);
    static void LogFailureOfValue(std::string_view type, std::string_view fallback, const Json& data);
    [[noreturn]] static void ThrowFailure(std::string_view type, const Json& data);
};

} // namespace game
