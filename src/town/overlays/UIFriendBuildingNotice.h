#pragma once

#include "town/overlays/TimerWatch.h"
#include "ui/CustomButton.h"

namespace game {

class Building;

/// The balloon over a working building in a visited town: who helps it, or an offer to help with its price in hearts.
class UIFriendBuildingNotice : public Component {
public:
    /// Null clears and hides it.
    void SetNotice(Building* building);

    Handle<Building> TargetBuilding;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void RefreshNoticeInfo();
    void ShowHelper();
    void ShowOffer();
    void OnClickNotice();

    Bound<Node> QstBdObj{this, "QstBdObj"};
    Bound<Node> ImgHelpUserInfo{this, "ImgHelpUserInfo"};
    Bound<Image> ImgHelpUserThumbnail{this, "ImgHelpUserInfo/Portrait"};
    Bound<Text> TxtNickname{this, "ImgHelpUserInfo/Nickname"};
    Bound<CustomButton> BtnSetBuildingHelp{this, "BtnSetBuildingHelp"};
    BoundList<Node> ObjSetHelpHearts{this, "BtnSetBuildingHelp/Heart"};
    Bound<CustomButton> BtnGetBuildingHelp{this, "BtnGetBuildingHelp"};
    Bound<Image> ImgGetHelpIcon{this, "ImgGetHelpIcon"};
    BoundList<Node> ObjGetHelpHearts{this, "BtnGetBuildingHelp/Heart"};
    TimerWatch timer_;
    /// The timer runs, and is checked for its end.
    bool isUpdateState = false;
};

} // namespace game
