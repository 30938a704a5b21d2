#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <variant>

namespace base {

/// One value for a placeholder. A named enumeration gives its name, a boolean "True" or "False".
struct FormatArg {
    FormatArg(std::string text) : Value(std::move(text)) {}
    FormatArg(std::string_view text) : Value(std::string(text)) {}
    FormatArg(const char* text) : Value(std::string(text)) {}
    FormatArg(bool value) : Value(std::string(value ? "True" : "False")) {}
    FormatArg(std::integral auto value) : Value(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : Value(value) {}
    FormatArg(double value) : Value(value) {}
    FormatArg(DateTime value) : Value(value) {}
    FormatArg(NamedEnum auto value) : Value(EnumName(value)) {}

    /// A number takes a picture (`#,##0`, `0.0`, `00`, `0.##%`) or a letter and digits (`D2`, `N0`, `F1`, `X2`); a date
    /// takes a pattern. Without one, a float shows 7 significant digits and a double 15.
    std::string ToString(std::string_view style = {}) const;

    std::variant<std::string, std::int64_t, float, double, DateTime> Value;
};

std::string FormatWith(std::string_view format, std::span<const FormatArg> args);

/// Fills `{0}`, `{1:#,##0}` and their kin, whatever the locale. `{{` and `}}` are braces. A malformed placeholder, or
/// one without an argument, stays as it is written.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

} // namespace base
