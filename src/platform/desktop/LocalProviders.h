#pragma once

#include "platform/AccountProviders.h"

#include <map>

namespace platform {

/// Stands in for the providers with a dialog that asks for an account's name, and for no password.
class LocalProviders final : public AccountProviders {
public:
    void Configure(const std::string& /*webClientId*/) override {}
    void SignIn(Provider provider, Callback<Credential> done) override;
    void SignOut(Provider provider) override { signedIn_.erase(provider); }
    std::optional<Credential> Current(Provider provider) const override;

private:
    std::map<Provider, Credential> signedIn_;
};

} // namespace platform
