#pragma once

#include "platform/Platform.h"

#include <optional>

namespace platform {

NAMED_ENUM(Provider, Google, Facebook);

/// A provider's word that the player owns one of its accounts. Never log it.
struct Credential {
    platform::Provider Provider = Provider::Google;
    std::string Token;
    std::string Email;
};

/// The sign-in clients of the account providers. Each asks the player for the public profile and the e-mail address.
class AccountProviders : public Service<AccountProviders> {
public:
    virtual ~AccountProviders() = default;

    virtual void Configure(const std::string& webClientId) = 0;
    virtual void SignIn(Provider provider, Callback<Credential> done) = 0;
    virtual void SignOut(Provider provider) = 0;
    /// Nothing while that client is signed out.
    virtual std::optional<Credential> Current(Provider provider) const = 0;
};

} // namespace platform
