/*
 * Carries out one account operation at a time: the request goes to PlatformNativeExtension, a
 * private handler applies the outcome here, and then the caller is answered. Begin ties these
 * together through the single slot resultDel_, so starting a second operation before the first has
 * answered replaces the waiting caller. LoginState and the ids hold the current sign-in, and
 * Preferences keeps the channel and id for the next start. Init comes first, because its result
 * handler loads those saved values.
 */
#include "shell/PlatformManager.h"

#include "base/Log.h"
#include "core/MyDebug.h"
#include "engine/prefs/Preferences.h"
#include "market/InAppManager.h"
#include "shell/PlatformNativeExtension.h"
#include "shell/TitleManager.h"

namespace game {

/// Makes the caller the one who is answered, and gives the callback for the provider.
PlatformResultDel PlatformManager::Begin(PlatformResultDel caller,
                                         void (PlatformManager::*onResult)(bool, const std::string&)) {
    resultDel_ = std::move(caller);
    return WhileAlive([this, onResult](bool success, const std::string& text) {
        (this->*onResult)(success, text);
        // The handler has already run, so the caller sees the new LoginState and ids when it is
        // answered.
        ResponseDel(success, text);
    });
}

void PlatformManager::ResponseDel(bool success, const std::string& text) {
    // The slot is emptied before the call because the caller may start another operation from
    // inside its callback, as SwitchAccount does with Login after Logout. Clearing it afterwards
    // would erase the new callback.
    if (const PlatformResultDel caller = std::exchange(resultDel_, nullptr))
        caller(success, text);
}

void PlatformManager::Init(PlatformResultDel del) {
    PlatformNativeExtension::Instance().Init(Begin(std::move(del), &PlatformManager::InitResultDel));
}

void PlatformManager::InitResultDel(bool, const std::string&) {
    // The result is ignored, so the saved sign-in is read even when the services failed to start.
    // The current values serve as defaults for missing keys.
    LastLoginChnnelId = Preferences::Get().GetInt(LgnChnIdKey, LastLoginChnnelId);
    LastPlatformID = Preferences::Get().GetString(LgnPlatformIDKey, LastPlatformID);
    InAppManager::Instance().Init();
}

void PlatformManager::CheckLastLogin(PlatformResultDel del) {
    MyDebug::Log(Format("LastLoginChnnelId:{0}", LastLoginChnnelId));
    if (LastChannel() == LgnChnID::None)
        return TitleManager::Instance().SetState(TitleState::GameLogInWait);
    // A guest signs in again through the provider; the other channels are resumed from the saved
    // id without asking it.
    if (LastChannel() == LgnChnID::Guest)
        return Login(LgnChnID::Guest, std::move(del));
    // A channel without its id cannot be resumed. The false answer leads
    // TitleManager::PlatformLoginDel to a guest sign-in.
    if (LastPlatformID.empty())
        return del(false, "");
    PlatformId = LastPlatformID;
    ResumeLastChannel();
    del(true, "");
}

void PlatformManager::ResumeLastChannel() {
    LoginState = LoginState::Login;
    PlatformNativeExtension::Instance().SetAutoLoginChnId(LastChannel());
}

void PlatformManager::Login(LgnChnID channel, PlatformResultDel del) {
    LoginState = LoginState::LoginProgress;
    Log::Error(Format("LgnChnID:{0}", channel));
    PlatformNativeExtension::Instance().Login(channel, Begin(std::move(del), &PlatformManager::OnLoginResult));
}

void PlatformManager::OnLoginResult(bool success, const std::string& text) {
    LoginState = success ? LoginState::Login : LoginState::LoginWait;
    if (!success)
        return Log::Info("On Login Result Faile:" + text);
    // On success the text is the platform id. A failure has returned above, leaving the earlier
    // ids and channel untouched for ResumeLastChannel.
    PlatformId = LastPlatformID = text;
    LastLoginChnnelId = static_cast<int>(PlatformNativeExtension::Instance().GetLoginChnId());
    SavePlatformLoginInfo();
}

void PlatformManager::SavePlatformLoginInfo() {
    Preferences& preferences = Preferences::Get();
    preferences.SetInt(LgnChnIdKey, LastLoginChnnelId);
    preferences.SetString(LgnPlatformIDKey, LastPlatformID);
    // The identity service has recorded its side already, and the two must not part if the game is killed.
    preferences.Flush();
}

void PlatformManager::Logout(PlatformResultDel del) {
    PlatformNativeExtension::Instance().Logout(Begin(std::move(del), &PlatformManager::OnLogoutResult));
}

void PlatformManager::OnLogoutResult(bool success, const std::string&) {
    // PlatformNativeExtension::Logout has already set its channel to None, so a refused sign-out
    // must put the saved channel back.
    if (success)
        SetLogoutData();
    else
        ResumeLastChannel();
}

void PlatformManager::SetLogoutData() {
    LoginState = LoginState::None;
    LastLoginChnnelId = 0;
    PlatformId.clear();
    PlatformNativeExtension::Instance().Plugin().ForgetEmail();
    Preferences& preferences = Preferences::Get();
    preferences.DeleteKey(LgnChnIdKey);
    preferences.DeleteKey(LgnPlatformIDKey);
    preferences.Flush();
}

void PlatformManager::SwitchAccount(LgnChnID channel, PlatformResultDel del) {
    if (!PlatformNativeExtension::Instance().Plugin().LoginReplacesAccount())
        return Logout([this, channel, del](bool, const std::string&) { Login(channel, del); });

    // Signing out first would throw away the only key to a guest's town before the new account is certain.
    Login(channel, [this, del, wasSignedIn = IsPlatformValid()](bool success, const std::string& text) {
        // The failed Login left LoginState at LoginWait and the extension on the new channel.
        // Resuming from the unchanged saved channel corrects both. The flag wasSignedIn is
        // captured before Login overwrites LoginState.
        if (!success && wasSignedIn)
            ResumeLastChannel();
        del(success, text);
    });
}

void PlatformManager::GuestBinding(LgnChnID channel, PlatformResultDel del) {
    // Kept until the answer, which carries no channel of its own.
    bindingChannel_ = channel;
    PlatformNativeExtension::Instance().GuestBinding(channel,
                                                     Begin(std::move(del), &PlatformManager::GuestBindingResult));
}

void PlatformManager::GuestBindingResult(bool success, const std::string&) {
    if (success) {
        LastLoginChnnelId = static_cast<int>(bindingChannel_);
        SavePlatformLoginInfo();
    }
    // Runs after a failure too: LastLoginChnnelId then still names the old channel, so the guest
    // stays signed in.
    ResumeLastChannel();
}

} // namespace game
