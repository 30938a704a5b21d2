#pragma once

#include "ui/CustomButton.h"

namespace game {

class Building;

/// A friend's portrait over a building that they helped. A tap collects the help, and the marker then walks on through
/// the other buildings that the same friend helped.
class UIBuildingHelpNotice : public Component {
public:
    void SetHelpUserIcon(Building* building);
    void set_NoticeScale(Vec3 scale);
    int HelpFriendUserID() const { return m_nHelpFriendUserID; }

    Handle<Building> TargetBuilding;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void SetTargetBuildData(Building* building);
    void OnClickGetFriendHelp();
    void RemoveOtherMarkers();
    void CollectHelp();
    void SetNextHelpBuild();
    void OnArrived();

    Bound<CustomButton> BtnGetFriendHelp{this, "BtnGetFriendHelp"};
    Bound<Image> ImgGetFriendThumbnail{this, "Portrait"};
    Bound<Text> TxtGetFriendNickname{this, "Nickname"};
    /// It stands on its building; false on the way to the next.
    bool isUpdate = false;
    bool isCollecting_ = false;
    int m_nHelpFriendUserID = 0;
};

} // namespace game
