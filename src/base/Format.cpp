/*
 * Fills placeholders such as {0:F2} from a list of arguments. The scan hands each placeholder to a
 * lookup by index, and the argument's type then decides how its style is read. For numbers, a
 * style becomes a layout, the value becomes decimal digits, and the digits are rounded and put
 * together as text. A placeholder that cannot be filled stays in the text as it was written.
 */
#include "base/Format.h"

#include "base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace base {
namespace {

constexpr auto None = std::string_view::npos;

/// How a number is laid out.
struct NumberStyle {
    std::size_t MinWhole = 1;
    std::size_t MinFraction = 0;
    std::size_t MaxFraction = 0;
    bool Grouped = false;
    std::string_view Prefix;
    std::string_view Suffix;
};

// Reads a letter with an optional count. A lone letter is marked by -1, which means two places for
// F and N, and one digit for D.
std::optional<NumberStyle> ReadLetterStyle(std::string_view style) {
    const auto digits = style.size() == 1 ? std::optional(-1) : ParseInt(style.substr(1));
    if (!digits || *digits > 99)
        return std::nullopt;
    const std::size_t fraction = *digits < 0 ? 2 : *digits;
    switch (style.front()) {
    case 'D':
    case 'd':
        return NumberStyle{.MinWhole = static_cast<std::size_t>(std::max(*digits, 1))};
    case 'F':
    case 'f':
        return NumberStyle{.MinFraction = fraction, .MaxFraction = fraction};
    case 'N':
    case 'n':
        return NumberStyle{.MinFraction = fraction, .MaxFraction = fraction, .Grouped = true};
    default:
        return std::nullopt;
    }
}

// Reads a style drawn with digits: "$#,##0.0# M" has the prefix "$", grouping, at least one whole
// digit, one to two places and the suffix " M".
std::optional<NumberStyle> ReadPicture(std::string_view style) {
    const auto first = style.find_first_of("#0.");
    const auto last = style.find_last_of("#0");
    if (last == None)
        return std::nullopt;
    const auto picture = style.substr(first, last + 1 - first);
    const auto whole = picture.substr(0, picture.find('.'));
    // Without a point the start is held to the picture's end, which gives an empty fraction; one
    // step further would make substr throw.
    const auto fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    const auto suffix = style.substr(last + 1);
    // With no 0 in the fraction, rfind gives npos, and adding 1 wraps it to the wanted zero.
    return NumberStyle{.MinWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
                       .MinFraction = fraction.rfind('0') + 1,
                       .MaxFraction = fraction.size(),
                       .Grouped = whole.find(',') != None,
                       .Prefix = style.substr(0, first),
                       // A point with no digits after it is not shown.
                       .Suffix = suffix.substr(suffix.starts_with('.'))};
}

/// A number as decimal digits, so that rounding goes by what a reader sees: 0.15f is 0.2 to one place.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int Point = 0; ///< How many of the digits stand before the point.

    // The minus sign is cut from the text rather than the value negated, because the lowest 64-bit
    // number has no positive counterpart.
    explicit Decimal(std::int64_t value) : Negative(value < 0), Digits(std::to_string(value).substr(Negative)) {
        Point = static_cast<int>(Digits.size());
    }

    // The scientific form gives the digits and the point separately: 0.15 at seven digits is
    // "1.500000e-01", so the digits are 1500000 and the point is 0.
    Decimal(double value, int significant) : Negative(value < 0) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const auto exponent = text.find('e');
        Digits = text.substr(0, 1) + text.substr(2, exponent - 2);
        Point = ParseInt(text.substr(exponent + 1)).value_or(0) + 1;
    }

    /// Halves go away from zero. Afterwards there are exactly that many places, and a spare 0 in front.
    void Round(std::size_t places) {
        // Enough zeros go in front to put at least one before the point. For 0.15 the digits
        // become 01500000 and the point 1.
        const int padding = std::max(1 - Point, 1);
        Digits.insert(0, padding, '0');
        Point += padding;
        // One digit beyond the wanted places is kept to decide the rounding. To one place, 0.15 is
        // cut to 015; the 5 carries, and 02 remains, read as 0.2.
        Digits.resize(Point + places + 1, '0');
        bool carry = Digits.back() >= '5';
        Digits.pop_back();
        // The spare 0 in front stops the carry before it can run off the digits: 9.96 to one place
        // goes from 099 to 100, read as 10.0.
        for (auto digit = Digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
};

std::string LayOut(Decimal number, const NumberStyle& style) {
    // Moving the point multiplies by 100 without a rounding error, and must come before the
    // rounding: 0.256 under "0%" is 26%.
    if (style.Suffix.find('%') != None)
        number.Point += 2;
    number.Round(style.MaxFraction);

    std::string whole = number.Digits.substr(0, number.Point);
    // A whole part of zero becomes empty here, and the least width below puts back as many zeros
    // as the style asks for.
    whole.erase(0, whole.find_first_not_of('0'));
    std::string fraction = number.Digits.substr(number.Point);
    // Zeros at the end go, down to the least number of places: 2.50 is "2.5" under "0.##" and
    // "2.50" under "0.00".
    fraction.resize(std::max(fraction.find_last_not_of('0') + 1, style.MinFraction));
    if (whole.size() < style.MinWhole)
        whole.insert(0, style.MinWhole - whole.size(), '0');
    // The position is signed so that it can pass below zero and end the loop. 1234567 gets commas
    // at 4 and then 1, working from the right so that earlier insertions do not move later
    // positions.
    for (auto at = std::ssize(whole) - 3; style.Grouped && at > 0; at -= 3)
        whole.insert(at, 1, ',');

    // The sign is decided after rounding, so -0.004 to two places is "0.00" without a minus.
    const bool negative = number.Negative && number.Digits.find_first_not_of('0') != None;
    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", style.Prefix, whole, fraction.empty() ? "" : ".", fraction,
                       style.Suffix);
}

std::optional<NumberStyle> ReadStyle(std::string_view style) {
    if (style.empty())
        return std::nullopt;
    const auto lettered = ReadLetterStyle(style);
    return lettered ? lettered : ReadPicture(style);
}

std::string RealToString(double value, int significant, std::string_view style) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (const auto layout = ReadStyle(style))
        return LayOut(Decimal(value, significant), *layout);
    // Comparing with zero also catches negative zero, which would otherwise print a minus.
    return fmt::format("{:.{}G}", value == 0 ? 0.0 : value, significant);
}

std::string IntegerToString(std::int64_t value, std::string_view style) {
    // Hexadecimal is for integers only; "X4" writes 255 as 00FF, and the width is held between 1
    // and 16.
    if (style.starts_with('X'))
        return fmt::format("{:0{}X}", value, std::clamp(ParseInt(style.substr(1)).value_or(1), 1, 16));
    const auto layout = ReadStyle(style);
    return layout ? LayOut(Decimal(value), *layout) : std::to_string(value);
}

/// The text for what stands between a placeholder's braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
    const auto colon = placeholder.find(':');
    const auto index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(args))
        return std::nullopt;
    // Only the first colon divides, so a time style such as "HH:mm" arrives whole.
    return args[*index].ToString(colon == None ? "" : placeholder.substr(colon + 1));
}

} // namespace

std::string FormatArg::ToString(std::string_view style) const {
    if (const auto* integer = std::get_if<std::int64_t>(&Value))
        return IntegerToString(*integer, style);
    // Seven digits for a float and fifteen for a double hide the binary remainder: 0.1f prints as
    // 0.1.
    if (const auto* single = std::get_if<float>(&Value))
        return RealToString(*single, 7, style);
    if (const auto* real = std::get_if<double>(&Value))
        return RealToString(*real, 15, style);
    if (const auto* time = std::get_if<DateTime>(&Value))
        return time->ToString(style.empty() ? DateTime::StandardPattern : style);
    return std::get<std::string>(Value);
}

std::string FormatWith(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    while (!format.empty()) {
        const auto close = format.front() == '{' ? format.find('}') : None;
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
        } else if (const auto filled = close == None ? std::nullopt : Fill(format.substr(1, close - 1), args)) {
            // The filled text goes straight to the result and is not scanned again, so braces
            // inside an argument stay as they are.
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            // Moving on by one character means that the loop ends even on a brace that is never
            // closed.
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

} // namespace base
