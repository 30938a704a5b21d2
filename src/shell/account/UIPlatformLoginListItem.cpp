/*
 * Shows one channel as a button and hands the channel to the action given to Init when it is
 * clicked.
 */
#include "shell/account/UIPlatformLoginListItem.h"

#include "shell/account/PopupPlatformLogin.h"

namespace game {

REGISTER_COMPONENT(UIPlatformLoginListItem);

void UIPlatformLoginListItem::OnCreate() {
    // The handler reads the fields at the time of the click, so Init can change them without
    // adding a second handler. A click before Init does nothing.
    BtnItem->AddOnPointClick([this] {
        if (onClick)
            onClick(platformID);
    });
}

void UIPlatformLoginListItem::Init(LgnChnID channel, std::function<void(LgnChnID)> action) {
    platformID = channel;
    onClick = std::move(action);
    GetNode().Name = Format("Login_{0}", channel);
    ImgPlatform->SetSprite(GetLoginIcon(channel));
    if (channel == LgnChnID::Apple)
        ImgPlatform->SetNativeSize();
    // These two providers prescribe the wording of their buttons.
    const bool isPrescribed = channel == LgnChnID::Google || channel == LgnChnID::Apple;
    // Google reads "Sign in with Google", while Facebook shows just its name.
    TxtMsg->SetText(isPrescribed ? Format("Sign in with {0}", channel) : EnumName(channel));
}

} // namespace game
