/*
 * Stands in for a sign-in service with a random id in the preferences. The presence of that key is
 * the whole sign-in state: Login creates it, IsAuthorized looks for it and Logout deletes it. The
 * callbacks are called before the methods return.
 */
#include "shell/account/PlatformPluginEditor.h"

#include "engine/prefs/Preferences.h"
#include "platform/Identity.h"

namespace game {

void PlatformPluginEditor::Request(PlatformAction action, const std::string&, PlatformResultDel del) {
    if (action == PlatformAction::Init)
        del(true, "");
}

void PlatformPluginEditor::Login(LgnChnID, PlatformResultDel del) {
    // An id is made only when none is stored, so repeated sign-ins give the same player until
    // Logout, after which the next one gets a new id.
    if (!IsAuthorized())
        Preferences::Get().SetString(editorPlatformKey, platform::RandomId());
    del(true, Preferences::Get().GetString(editorPlatformKey));
}

void PlatformPluginEditor::Logout(LgnChnID, PlatformResultDel del) {
    Preferences::Get().DeleteKey(editorPlatformKey);
    del(true, "Logout Success");
}

void PlatformPluginEditor::GuestBinding(LgnChnID, PlatformResultDel del) {
    del(false, "Editor not support");
}

bool PlatformPluginEditor::IsAuthorized() const {
    return Preferences::Get().HasKey(editorPlatformKey);
}

// No purchase takes place; success is reported for whatever product is asked for.
void PlatformPluginEditor::RequestPayment(const std::string&, const std::string&, PlatformResultDel del) {
    del(true, "Editor Payment Success");
}

} // namespace game
