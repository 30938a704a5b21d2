/*
 * Builds a list of names and numbers from an enumeration's declaration, and answers lookups by
 * walking it in order. Where two names share a number, the first one declared is given.
 */
#include "base/EnumNames.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace base {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& enumerator : Split(declaration, ',')) {
        const auto sides = Split(enumerator, '=');
        // Counting goes on from a given number: "A, B = 5, C" gives 0, 5 and 6. Text that is not a
        // number throws here.
        if (sides.size() > 1)
            next = ParseInt(sides[1]).value();
        // A comma at the end leaves an empty name, which takes no number.
        if (const auto name = Trim(sides[0]); !name.empty())
            Entries.push_back({std::string(name), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : Entries) {
        if (entry.Value == value)
            return entry.Name;
    }
    return std::to_string(value);
}

namespace {

std::string Written(const std::string& name, NameCase letters) {
    return letters == NameCase::Lower ? ToLower(name) : name;
}

} // namespace

std::optional<int> EnumTable::ValueOf(std::string_view name, NameCase letters) const {
    for (const Entry& entry : Entries) {
        // Only the enumerator is lowered, so "Row" does not match in lower case.
        if (Written(entry.Name, letters) == name)
            return entry.Value;
    }
    return std::nullopt;
}

std::string EnumTable::Choices(NameCase letters) const {
    std::string choices;
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const char* before = i == 0 ? "" : i + 1 == Entries.size() ? " or " : ", ";
        choices += before + Written(Entries[i].Name, letters);
    }
    return choices;
}

} // namespace base
