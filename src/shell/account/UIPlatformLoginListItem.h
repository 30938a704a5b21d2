/*
 * Declares the row that PopupPlatformLogin creates for a channel; Init has to be called before a
 * click has any effect.
 */
#pragma once

#include "shell/account/LgnChnID.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// One sign-in channel to choose.
class UIPlatformLoginListItem : public ListItem {
public:
    void Init(LgnChnID channel, std::function<void(LgnChnID)> action);

private:
    void OnCreate() override;

    // `None` until Init has set the channel.
    LgnChnID platformID = LgnChnID::None;
    // Empty until Init; OnCreate's handler checks for that.
    std::function<void(LgnChnID)> onClick;
    Bound<Image> ImgPlatform{this, "ImgPlatform"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<CustomButton> BtnItem{this, "BtnItem"};
};

} // namespace game
