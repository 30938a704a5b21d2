/*
 * Picks the account provider once from the settings, then passes sign-in and sign-out on to it
 * while remembering the channel in use. Init has to run before the calls that go through Plugin.
 */
#include "shell/PlatformNativeExtension.h"

#include "base/Log.h"
#include "core/Settings.h"
#include "shell/account/PlatformPluginAndroid.h"
#include "shell/account/PlatformPluginEditor.h"

namespace game {

void PlatformNativeExtension::Init(PlatformResultDel del) {
    if (!plugin_) {
        const Settings& settings = Settings::Get();
        if (settings.EditorSignIn)
            plugin_ = std::make_unique<PlatformPluginEditor>();
        else
            plugin_ = std::make_unique<PlatformPluginAndroid>();
        platform::AccountProviders::Get().Configure(settings.SignInWebClientId);
    }
    platform::Identity::Get().CheckDependencies(WhileAlive([this, del](const std::string& status) {
        // When the identity service is unavailable, the caller gets its status as the text and the
        // provider is never sent the Init request.
        if (status != platform::Identity::Available)
            return del(false, status);
        Log::Info(Format("dependencyStatus : {0}, {1}", status, platform::Identity::Get().Name()));
        plugin_->Request(PlatformAction::Init, "", del);
    }));
}

PlatformPluginBase& PlatformNativeExtension::Plugin() const {
    if (!plugin_)
        throw std::logic_error("the sign-in services have not been started");
    return *plugin_;
}

void PlatformNativeExtension::Login(LgnChnID channel, PlatformResultDel del) {
    // Stored before the provider is asked, so that PlatformManager::OnLoginResult can read it back
    // whenever the answer comes.
    lgnChnId = channel;
    Plugin().Login(channel, std::move(del));
}

void PlatformNativeExtension::Logout(PlatformResultDel del) {
    lgnChnId = LgnChnID::None;
    Plugin().Logout(lgnChnId, std::move(del));
}

} // namespace game
