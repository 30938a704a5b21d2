#pragma once

#include "core/Singleton.h"
#include "shell/account/PlatformPluginBase.h"

namespace game {

/// Sets up the sign-in services, and holds the platform's provider and the channel in use.
class PlatformNativeExtension : public Singleton<PlatformNativeExtension> {
public:
    using Singleton::Init;
    /// Makes the provider the first time, and checks the identity service every time.
    void Init(PlatformResultDel del);
    /// Throws before `Init`.
    PlatformPluginBase& Plugin() const;

    /// Of the channel in use; empty when it has none.
    std::string getEmail() const { return plugin_ ? plugin_->getEmail(lgnChnId) : ""; }
    static int GetPlatformMarketId() { return static_cast<int>(MarketID::Google); }
    LgnChnID GetLoginChnId() const { return lgnChnId; }
    void SetAutoLoginChnId(LgnChnID channel) { lgnChnId = channel; }

    void Login(LgnChnID channel, PlatformResultDel del);
    void Logout(PlatformResultDel del);
    void GuestBinding(LgnChnID channel, PlatformResultDel del) const { Plugin().GuestBinding(channel, std::move(del)); }
    bool IsAuthorized() const { return Plugin().IsAuthorized(); }
    void Payment(const std::string& productId, const std::string& payload, PlatformResultDel del) const {
        Plugin().RequestPayment(productId, payload, std::move(del));
    }
    std::vector<std::string> GetProductPrice(const std::string& productId) const {
        return Plugin().GetProductPrice(productId);
    }

private:
    std::unique_ptr<PlatformPluginBase> plugin_;
    LgnChnID lgnChnId = LgnChnID::None;
};

} // namespace game
