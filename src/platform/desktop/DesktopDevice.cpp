/*
 * Answers from the configured locale and country first and from the environment second. The
 * installation's id is made once and kept in the preferences.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/prefs/Preferences.h"
#include "platform/Identity.h"

namespace platform {
namespace {

/// That of a phone which has everything the game asks for.
constexpr int EquivalentApiLevel = 30;
// Renaming this key would give every installation a new id.
constexpr std::string_view IdKey = "Platform.DeviceId";

// The order of the names is their priority. A variable set to an empty string counts as unset.
std::string FirstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

/// "DE" of "de_DE.UTF-8" or "de-DE".
std::string Territory(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_last_of("_-");
    // Accepts exactly two characters after the last separator: "de_DE" has it at 2, and 2 + 3 is
    // the length 5. "C" and "es_419" give an empty string.
    return separator != locale.npos && separator + 3 == locale.size() ? std::string(locale.substr(separator + 1)) : "";
}

} // namespace

std::string DesktopDevice::Locale() const {
    return locale_.empty() ? FirstSet({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) : locale_;
}

std::string DesktopDevice::Country() const {
    if (!country_.empty())
        return country_;
    // LANGUAGE lists what the user reads, not where they live.
    const std::string territory = Territory(locale_.empty() ? FirstSet({"LC_ALL", "LC_ADDRESS", "LANG"}) : locale_);
    // Reached with a locale such as "C.UTF-8", which names no territory.
    return territory.empty() ? "us" : territory;
}

int DesktopDevice::ApiLevel() const {
    return EquivalentApiLevel;
}

std::string DesktopDevice::Id() {
    Preferences& preferences = Preferences::Get();
    // Only the first call draws an id; later ones read it back, so it lasts as long as the stored
    // preferences.
    if (!preferences.HasKey(IdKey))
        preferences.SetString(IdKey, RandomId());
    return preferences.GetString(IdKey);
}

} // namespace platform
