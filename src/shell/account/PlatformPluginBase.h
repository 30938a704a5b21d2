#pragma once

#include "core/Game.h"
#include "shell/account/LgnChnID.h"

namespace game {

enum class PlatformAction { Init, Login, Logout };

/// Signs in, signs out and binds on one platform.
class PlatformPluginBase {
public:
    virtual ~PlatformPluginBase() = default;

    virtual void Request(PlatformAction action, const std::string& param, PlatformResultDel del) = 0;
    virtual void Login(LgnChnID channel, PlatformResultDel del) = 0;
    virtual void Logout(LgnChnID channel, PlatformResultDel del) = 0;
    virtual void GuestBinding(LgnChnID channel, PlatformResultDel del) = 0;
    virtual bool IsAuthorized() const = 0;
    virtual void update() {}
    virtual void RequestPayment(const std::string& /*productId*/, const std::string& /*payload*/, PlatformResultDel) {}
    virtual std::vector<std::string> GetProductPrice(const std::string& /*productId*/) { return {}; }
    /// Whether a completed sign-in ends the earlier one by itself.
    virtual bool LoginReplacesAccount() const { return false; }

    void setEmail(LgnChnID channel, const std::string& address);
    /// The kept address, or else the one saved for the channel; empty when there is none.
    std::string getEmail(LgnChnID channel);
    void ForgetEmail() { email.clear(); }

private:
    std::string email;
};

} // namespace game
