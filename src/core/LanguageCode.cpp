#include "core/LanguageCode.h"

#include "base/Strings.h"

#include <algorithm>

namespace game {

LanguageCode LanguageOfLocale(std::string_view locale) {
    const std::string name = base::ToLower(locale.substr(0, locale.find_first_of(".@:")));
    const auto parts = base::Split(base::ReplaceAll(name, "-", "_"), '_');
    if (parts.front() != "zh")
        return base::ParseEnum<LanguageCode>(parts.front()).value_or(LanguageCode::en);
    // The script, when it is named, comes before the region and overrules it.
    constexpr std::string_view Traditional[] = {"hant", "tw", "hk", "mo"};
    return parts.size() > 1 && std::ranges::count(Traditional, parts[1]) ? LanguageCode::zh_tw : LanguageCode::zh_cn;
}

} // namespace game
