#pragma once

#include "core/Game.h"
#include "engine/canvas/Text.h"
#include "market/UITabUserGoods.h"
#include "ui/PopupBase.h"

namespace game {

/// A lost battle: revive for diamonds, or after an ad the first time, or go home.
class PopupBattleLose : public PopupBase {
public:
    void Open() override;
    /// The ad's revival: the ad, then the revival as if for diamonds, with the ad's mark.
    void TouchRevivalADBtn();

    Bound<Text> TxtMsg0{this, "TxtMsg0"};
    Bound<Text> TxtMsg1{this, "TxtMsg1"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<Text> TxtRevival{this, "TxtRevival"};
    Bound<Text> TxtExit{this, "TxtExit"};
    Bound<CustomButton> BtnRevival{this, "BtnRevival"};
    Bound<CustomButton> BtnRevivalAD{this, "BtnRevivalAD"};
    Bound<CustomButton> BtnExit{this, "BtnExit"};
    Bound<game::UITabUserGoods> UITabUserGoods{this, "uiTabUserGoods"};
};

} // namespace game
