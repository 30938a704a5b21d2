#include "platform/desktop/DesktopPermissions.h"

#include "base/Format.h"
#include "engine/canvas/Text.h"
#include "engine/prefs/Preferences.h"
#include "platform/desktop/SystemDialog.h"

namespace platform {
namespace {

std::string GrantKey(Permission permission) {
    return Format("Platform.Permission.{0}", permission);
}

} // namespace

/// Allow or deny.
class PermissionDialog final : public SystemDialog {
public:
    void Ask(Permission permission, std::function<void(bool)> done) {
        done_ = std::move(done);
        TxtQuestion->SetText(Localize(permission == Permission::Photos ? "Popup/871" : "Popup/872"));
        OnTap("BtnDeny", [this] { Cancel(); });
        OnTap("BtnAllow", [this, permission] {
            Preferences::Get().SetInt(GrantKey(permission), 1);
            Answer(true);
        });
    }

private:
    void Cancel() override { Answer(false); }

    void Answer(bool granted) {
        Close();
        done_(granted);
    }

    Bound<Text> TxtQuestion{this, "TxtQuestion"};
    std::function<void(bool)> done_;
};

REGISTER_COMPONENT(PermissionDialog);

bool DesktopPermissions::Has(Permission permission) const {
    return Preferences::Get().HasKey(GrantKey(permission));
}

void DesktopPermissions::Request(Permission permission, std::function<void(bool granted)> done) {
    asked_.insert(permission);
    if (Has(permission))
        Post([done = std::move(done)] { done(true); });
    else
        SystemDialog::Open<PermissionDialog>().Ask(permission, std::move(done));
}

} // namespace platform
