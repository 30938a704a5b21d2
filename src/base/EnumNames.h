#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration, at namespace scope, whose values know their names:
/// `NAMED_ENUM(LandKind, None, Tessara, Lido = 2);`. A value given with `=` must be a decimal number.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace base {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// How a name read from text must match an enumerator's.
enum class NameCase {
    Exact,
    /// The name in lower case, as templates and the command line write it: "row" for `Flow::Row`.
    Lower,
};

/// The names and numbers of one enumeration, read from the text of its declaration. Every name that is read from
/// text, in a template, on the command line, in a table or a saved file, is looked up in one of these.
class EnumTable {
public:
    struct Entry {
        std::string Name;
        int Value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, NameCase letters = NameCase::Exact) const;
    /// The names as they are written, for a message that says what would have been understood: "none, row or grid".
    std::string Choices(NameCase letters = NameCase::Exact) const;

    std::vector<Entry> Entries;
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, NameCase letters = NameCase::Exact) {
    const auto value = EnumTable::Of<E>().ValueOf(name, letters);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries)
        values.push_back(static_cast<E>(entry.Value));
    return values;
}

/// The name of a class, without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.rfind(':') + 1);
}

} // namespace base
