#pragma once

#include "shell/account/PlatformPluginBase.h"

namespace game {

/// For running without any sign-in service: every channel signs in with one made-up id.
class PlatformPluginEditor final : public PlatformPluginBase {
public:
    void Request(PlatformAction action, const std::string& param, PlatformResultDel del) override;
    void Login(LgnChnID channel, PlatformResultDel del) override;
    void Logout(LgnChnID channel, PlatformResultDel del) override;
    void GuestBinding(LgnChnID channel, PlatformResultDel del) override;
    bool IsAuthorized() const override;
    void RequestPayment(const std::string& productId, const std::string& payload, PlatformResultDel del) override;

private:
    static constexpr std::string_view editorPlatformKey = "QN";
};

} // namespace game
