#pragma once

#include "base/Json.h"
#include "platform/Identity.h"

#include <filesystem>

namespace platform {

/// Keeps the current user, and the user of each provider's account, in a folder that only its owner can read. A
/// damaged file is reported and left alone, since it may hold the only key to a town.
class LocalIdentity final : public Identity {
public:
    explicit LocalIdentity(const std::filesystem::path& folder) : file_(folder / "accounts.json") {}

    std::string Name() const override { return "local"; }
    void CheckDependencies(std::function<void(const std::string& status)> done) override;
    void SignInAnonymously(Callback<IdentityUser> done) override;
    void SignIn(const Credential& credential, Callback<IdentityUser> done) override;
    void Link(const Credential& credential, Callback<IdentityUser> done) override;
    void SignOut() override;
    bool HasCurrentUser() const override;

private:
    /// Makes the user that `choose` gives the current one, or answers with what it throws.
    void Become(Callback<IdentityUser> done, const std::function<IdentityUser(Json& accounts)>& choose);
    Json Load() const;
    void Save(const Json& accounts) const;

    std::filesystem::path file_;
};

} // namespace platform
