/*
 * Signs a player in, out or over from guest by way of the identity service. A guest signs in there
 * directly; the other channels first need a credential, either one still held by the account
 * provider or a fresh one from AskProvider. Whatever the route, a completed sign-in or link passes
 * through Finish, which keeps the address and then reports the platform id. The outcomes arrive by
 * callback, so the lambdas carry copies of what they need.
 */
#include "shell/account/PlatformPluginAndroid.h"

#include "core/TextData.h"

namespace game {
namespace {

using platform::AccountProviders;
using platform::Credential;
using platform::Identity;
using platform::IdentityUser;
using platform::Outcome;
using platform::Provider;
using platform::Result;

// Channels and providers are matched by the spelling of their enumerators, so LgnChnID::Google
// becomes Provider::Google. A channel with no provider of that name gives an empty result, and
// renaming an enumerator on one side alone breaks the match.
std::optional<Provider> ProviderOf(LgnChnID channel) {
    return ParseEnum<Provider>(EnumName(channel));
}

void RefuseChannel(LgnChnID channel, const PlatformResultDel& del) {
    del(false, Format("[{0}] Does not support login.", channel));
}

/// Has the player sign in with the provider, and goes on with the credential.
void AskProvider(Provider provider, PlatformResultDel del, std::function<void(const Credential&)> goOn) {
    // The callback may run after this function has returned, so it copies `del` and `goOn`. A
    // failure ends here and `goOn` is then not called.
    AccountProviders::Get().SignIn(provider, [=](const Result<Credential>& result) {
        // Google failures get one fixed text, while another provider's own error is passed on and
        // replaced only when it is empty.
        if (result.IsCompleted())
            goOn(result.Value);
        else if (provider == Provider::Google)
            del(false, "Google Login Failed");
        else
            del(false, result.Error.empty() ? "Facebook login failed" : result.Error);
    });
}

} // namespace

void PlatformPluginAndroid::Request(PlatformAction action, const std::string&, PlatformResultDel del) {
    if (action == PlatformAction::Init)
        del(true, "");
}

void PlatformPluginAndroid::Login(LgnChnID channel, PlatformResultDel del) {
    // The guest is handled before the provider lookup, because an anonymous sign-in needs no
    // credential.
    if (channel == LgnChnID::Guest)
        return Identity::Get().SignInAnonymously(Finish(channel, del));
    const auto provider = ProviderOf(channel);
    if (!provider)
        return RefuseChannel(channel, del);

    // A held credential and a newly requested one both end in this step, so they are reported
    // alike.
    const auto signIn = [finish = Finish(channel, del)](const Credential& credential) {
        Identity::Get().SignIn(credential, finish);
    };
    AccountProviders& providers = AccountProviders::Get();
    // Google is signed out first, so that an earlier session is not simply picked up below. A
    // Facebook credential that is still held is used without asking the player again.
    if (provider == Provider::Google)
        providers.SignOut(*provider);
    if (const auto credential = providers.Current(*provider))
        signIn(*credential);
    else
        AskProvider(*provider, del, signIn);
}

void PlatformPluginAndroid::Logout(LgnChnID channel, PlatformResultDel del) {
    // If the provider's sign-out throws, the identity service is not signed out and the
    // exception's text is reported.
    try {
        if (const auto provider = ProviderOf(channel))
            AccountProviders::Get().SignOut(*provider);
        Identity::Get().SignOut();
    } catch (const std::exception& error) {
        return del(false, error.what());
    }
    // Success is reported outside the try block, so an exception thrown by `del` itself is not
    // caught here and reported as a second outcome.
    del(true, "Logout Success");
}

void PlatformPluginAndroid::GuestBinding(LgnChnID channel, PlatformResultDel del) {
    const auto provider = ProviderOf(channel);
    if (!provider)
        return RefuseChannel(channel, del);
    // Binding does not look for a held credential as Login does: the provider is asked in either
    // case.
    if (provider == Provider::Facebook)
        AccountProviders::Get().SignOut(*provider);
    AskProvider(*provider, del,
                [this, channel, del](const Credential& credential) { GuestToLink(channel, credential, del); });
}

void PlatformPluginAndroid::GuestToLink(LgnChnID channel, const Credential& credential, PlatformResultDel del) {
    Identity::Get().Link(credential, [del, finish = Finish(channel, del)](const Result<IdentityUser>& result) {
        // Completed and cancelled links share Finish with Login. A faulted one gets a fixed text
        // instead of the service's error.
        if (result.Outcome != Outcome::Faulted)
            return finish(result);
        AccountProviders::Get().SignOut(Provider::Google);
        del(false, TextData::GetText(TextCategory::Common, 166));
    });
}

/// The address is kept only once the account is really the player's.
platform::Callback<IdentityUser> PlatformPluginAndroid::Finish(LgnChnID channel, PlatformResultDel del) {
    // The callback holds a plain `this`, so the plugin has to outlive a pending sign-in.
    return [this, channel, del = std::move(del)](const Result<IdentityUser>& result) {
        if (!result.IsCompleted())
            return del(false, result.Outcome == Outcome::Cancelled ? TextData::GetText(TextCategory::Popup, 802)
                                                                   : result.Error);
        // The address is set before `del` runs, so the receiver can already ask for it with
        // getEmail.
        setEmail(channel, result.Value.Email);
        del(true, result.Value.Id);
    };
}

bool PlatformPluginAndroid::IsAuthorized() const {
    return Identity::Get().HasCurrentUser();
}

} // namespace game
