#include "platform/desktop/LocalIdentity.h"

#include "base/Files.h"
#include "base/Format.h"

#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Current = "current";
constexpr std::string_view Links = "links";

std::string TextOf(const Json& value) {
    return value.IfText() ? *value.IfText() : "";
}

std::string LinkKey(const Credential& credential) {
    return Format("{0}:{1}", credential.Provider, credential.Token);
}

bool IsLinked(const Json& accounts, const std::string& id) {
    return std::ranges::any_of(accounts[Links].Members(), [&](const auto& link) { return TextOf(link.second) == id; });
}

} // namespace

void LocalIdentity::CheckDependencies(std::function<void(const std::string& status)> done) {
    std::string status(Available);
    try {
        Load();
    } catch (const std::exception& error) {
        status = error.what();
    }
    Post([done = std::move(done), status] { done(status); });
}

void LocalIdentity::SignInAnonymously(Callback<IdentityUser> done) {
    Become(std::move(done), [](Json& accounts) {
        const std::string id = TextOf(accounts[Current]);
        return IdentityUser{id.empty() || IsLinked(accounts, id) ? RandomId() : id, {}};
    });
}

void LocalIdentity::SignIn(const Credential& credential, Callback<IdentityUser> done) {
    Become(std::move(done), [&](Json& accounts) {
        Json& link = accounts.Edit(Links).Edit(LinkKey(credential));
        if (TextOf(link).empty())
            link = RandomId();
        return IdentityUser{TextOf(link), credential.Email};
    });
}

void LocalIdentity::Link(const Credential& credential, Callback<IdentityUser> done) {
    Become(std::move(done), [&](Json& accounts) {
        const std::string id = TextOf(accounts[Current]);
        if (id.empty())
            throw std::runtime_error("nobody is signed in");
        Json& link = accounts.Edit(Links).Edit(LinkKey(credential));
        if (!link.IsNull() && TextOf(link) != id)
            throw std::runtime_error("the account belongs to another user");
        link = id;
        return IdentityUser{id, credential.Email};
    });
}

void LocalIdentity::SignOut() {
    Json accounts = Load();
    accounts.Remove(Current);
    Save(accounts);
}

bool LocalIdentity::HasCurrentUser() const {
    return Load().Has(Current);
}

void LocalIdentity::Become(Callback<IdentityUser> done, const std::function<IdentityUser(Json& accounts)>& choose) {
    Result<IdentityUser> result;
    try {
        const Json before = Load();
        Json accounts = before;
        result.Value = choose(accounts);
        accounts.Set(Current, result.Value.Id);
        if (accounts != before)
            Save(accounts);
    } catch (const std::exception& error) {
        result = Result<IdentityUser>::Faulted(error.what());
    }
    Post([done = std::move(done), result] { done(result); });
}

Json LocalIdentity::Load() const {
    if (!fs::exists(file_))
        return Json::Map();
    const auto accounts = Json::Parse(ReadFile(file_).value_or(""));
    if (!accounts || !accounts->IsMap())
        throw std::runtime_error(file_.string() + " is unreadable");
    return *accounts;
}

void LocalIdentity::Save(const Json& accounts) const {
    // The folder is closed first, so that the file is never open to others, not even while it is written.
    fs::create_directories(file_.parent_path());
    fs::permissions(file_.parent_path(), fs::perms::owner_all);
    WriteFile(file_, accounts.Dump());
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace platform
