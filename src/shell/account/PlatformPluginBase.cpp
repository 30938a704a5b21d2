/*
 * Keeps the signed-in address in memory and saves a copy for each channel in the preferences.
 */
#include "shell/account/PlatformPluginBase.h"

#include "engine/prefs/Preferences.h"

namespace game {
namespace {

// The channel's name is part of the key, as in "EmailGoogle", so renaming an enumerator would
// orphan the addresses already saved.
std::string EmailKey(LgnChnID channel) {
    return Format("Email{0}", channel);
}

} // namespace

void PlatformPluginBase::setEmail(LgnChnID channel, const std::string& address) {
    // An empty address clears the kept one but leaves the saved one, which getEmail then falls
    // back on.
    email = address;
    if (!address.empty())
        Preferences::Get().SetString(EmailKey(channel), address);
}

std::string PlatformPluginBase::getEmail(LgnChnID channel) {
    if (email.empty())
        email = Preferences::Get().GetString(EmailKey(channel));
    return email;
}

} // namespace game
