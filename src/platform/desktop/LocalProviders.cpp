#include "platform/desktop/LocalProviders.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Resources.h"
#include "platform/desktop/SystemDialog.h"

namespace platform {

/// Asks which of a provider's accounts to use. Any name is an account.
class ProviderDialog final : public SystemDialog {
public:
    void Ask(Provider provider, Callback<Credential> done) {
        provider_ = provider;
        done_ = std::move(done);
        ImgProvider->SetSprite(Resources::Get().GetSprite(Format("UI_New/Login_Icon_{0}", provider)));
        TxtProvider->SetText(Format(Localize("Popup/850"), provider));
        OnTap("BtnProviderSignIn", [this] { Submit(); });
        OnTap("BtnProviderCancel", [this] { Cancel(); });
        InputAccount->OnSubmit.Add(this, [this](const std::string&) { Submit(); });
        InputAccount->OnValueChanged.Add(
            this, [this](const std::string&) { BtnSignIn->SetInteractable(!AccountName().empty()); });
        InputAccount->Focus();
    }

private:
    std::string AccountName() const { return ToLower(Trim(InputAccount->GetText())); }

    void Submit() {
        const std::string name = AccountName();
        if (name.empty())
            return;
        const bool isAddress = name.find('@') != name.npos;
        const std::string email = isAddress ? name : Format("{0}@{1}.example", name, ToLower(EnumName(provider_)));
        Answer(Result<Credential>::Completed({provider_, email, email}));
    }

    void Cancel() override { Answer(Result<Credential>::Cancelled()); }

    void Answer(const Result<Credential>& result) {
        Close();
        done_(result);
    }

    Bound<Image> ImgProvider{this, "ImgProvider"};
    Bound<Text> TxtProvider{this, "TxtProvider"};
    Bound<InputField> InputAccount{this, "InputAccount"};
    Bound<Button> BtnSignIn{this, "BtnProviderSignIn"};
    Provider provider_ = Provider::Google;
    Callback<Credential> done_;
};

REGISTER_COMPONENT(ProviderDialog);

void LocalProviders::SignIn(Provider provider, Callback<Credential> done) {
    SystemDialog::Open<ProviderDialog>().Ask(provider,
                                             [this, done = std::move(done)](const Result<Credential>& result) {
                                                 if (result.IsCompleted())
                                                     signedIn_[result.Value.Provider] = result.Value;
                                                 done(result);
                                             });
}

std::optional<Credential> LocalProviders::Current(Provider provider) const {
    const auto found = signedIn_.find(provider);
    return found == signedIn_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace platform
