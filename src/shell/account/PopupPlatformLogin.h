#pragma once

#include "shell/account/LgnChnID.h"
#include "ui/PopupBase.h"

namespace game {

enum class LoginKind { Login, GuestBinding };

SpritePtr GetLoginIcon(LgnChnID channel);

/// Lets the player choose a channel: to sign in with or, with "LoginKind", to bind the guest to. The attached
/// `PlatformResultDel` hears the outcome, unless the popup is just closed.
class PopupPlatformLogin : public PopupBase {
public:
    static constexpr bool appleSignEnable = false;

    void Open() override;

private:
    void AddRow(LgnChnID channel);
    void OnClickPlatform(LgnChnID channel);
    void Continue(LgnChnID channel);
    void Finish(bool success, const std::string& text);

    LoginKind loginKind = LoginKind::Login;
    /// `None` until the player has chosen.
    LgnChnID selectPlatformID = LgnChnID::None;
    PlatformResultDel platformResultDel;
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Node> GridPlatform{this, "GridPlatform"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
