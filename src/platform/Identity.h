#pragma once

#include "platform/AccountProviders.h"

namespace platform {

struct IdentityUser {
    /// Whoever knows it can log in as this user: never log or show it.
    std::string Id;
    std::string Email;
};

/// Gives each account its user id: a guest's, or the one that a provider's account is linked to.
class Identity : public Service<Identity> {
public:
    static constexpr std::string_view Available = "available";

    virtual ~Identity() = default;

    virtual std::string Name() const = 0;
    /// Answers `Available`, or the name of what is wrong.
    virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;

    /// The current user if that is a guest, else a new guest. Only a completed sign-in replaces the current user.
    virtual void SignInAnonymously(Callback<IdentityUser> done) = 0;
    virtual void SignIn(const Credential& credential, Callback<IdentityUser> done) = 0;
    /// Joins a provider's account to the current user, whose id stays. Faults when it belongs to another user.
    virtual void Link(const Credential& credential, Callback<IdentityUser> done) = 0;
    /// Throws when that cannot be recorded.
    virtual void SignOut() = 0;
    virtual bool HasCurrentUser() const = 0;
};

/// 128 random bits, in hexadecimal.
std::string RandomId();

} // namespace platform
