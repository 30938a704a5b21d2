#pragma once

#include "core/Singleton.h"
#include "shell/account/LgnChnID.h"

namespace game {

NAMED_ENUM(LoginState, None, LoginWait, LoginProgress, Login);

/// Who is signed in, and the sign-in that is saved for the next start. One operation runs at a time.
class PlatformManager : public Singleton<PlatformManager> {
public:
    static constexpr std::string_view LgnChnIdKey = "TESSARALgnChID";
    static constexpr std::string_view LgnPlatformIDKey = "TESSARALgnPlatformID";

    using Singleton::Init;
    /// Starts the sign-in services and reads the saved sign-in.
    void Init(PlatformResultDel del);
    /// Resumes the saved sign-in. Without one the title waits for the player, and the callback is not called.
    void CheckLastLogin(PlatformResultDel del);
    void Login(LgnChnID channel, PlatformResultDel del);
    void Logout(PlatformResultDel del);
    /// Leaves the account for another. If that sign-in fails or is cancelled, the earlier account stays signed in.
    void SwitchAccount(LgnChnID channel, PlatformResultDel del);
    /// Joins the guest to a provider's account. The platform id stays; the caller tells the game server.
    void GuestBinding(LgnChnID channel, PlatformResultDel del);
    void SavePlatformLoginInfo();
    /// Answers the caller of the running operation.
    void ResponseDel(bool success, const std::string& text);

    bool IsPlatformValid() const { return LoginState == LoginState::Login; }
    LgnChnID LastChannel() const { return static_cast<LgnChnID>(LastLoginChnnelId); }

    game::LoginState LoginState = LoginState::None;
    /// The login secret: never log or show it.
    std::string PlatformId;
    std::string LastPlatformID;
    /// A `LgnChnID`, as the server gets it.
    int LastLoginChnnelId = 0;
    int MarketId = static_cast<int>(MarketID::Google);

private:
    PlatformResultDel Begin(PlatformResultDel caller, void (PlatformManager::*onResult)(bool, const std::string&));
    void InitResultDel(bool success, const std::string& text);
    void OnLoginResult(bool success, const std::string& text);
    void OnLogoutResult(bool success, const std::string& text);
    void GuestBindingResult(bool success, const std::string& text);
    void SetLogoutData();
    void ResumeLastChannel();

    PlatformResultDel resultDel_;
    LgnChnID bindingChannel_ = LgnChnID::None;
};

} // namespace game
