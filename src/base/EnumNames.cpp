#include "base/EnumNames.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace base {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& enumerator : Split(declaration, ',')) {
        const auto sides = Split(enumerator, '=');
        if (sides.size() > 1)
            next = ParseInt(sides[1]).value();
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

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : Entries) {
        if (entry.Name == name)
            return entry.Value;
    }
    return std::nullopt;
}

} // namespace base
