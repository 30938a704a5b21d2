#pragma once

#include "platform/Identity.h"
#include "shell/account/PlatformPluginBase.h"

namespace game {

/// Signs in with the identity service: as a guest, or with a credential from an account provider.
class PlatformPluginAndroid final : public PlatformPluginBase {
public:
    void Request(PlatformAction action, const std::string& param, PlatformResultDel del) override;
    void Login(LgnChnID channel, PlatformResultDel del) override;
    void Logout(LgnChnID channel, PlatformResultDel del) override;
    void GuestBinding(LgnChnID channel, PlatformResultDel del) override;
    bool IsAuthorized() const override;
    bool LoginReplacesAccount() const override { return true; }

private:
    platform::Callback<platform::IdentityUser> Finish(LgnChnID channel, PlatformResultDel del);
    void GuestToLink(LgnChnID channel, const platform::Credential& credential, PlatformResultDel del);
};

} // namespace game
