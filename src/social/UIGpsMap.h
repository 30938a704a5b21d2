#pragma once

#include "net/NetCommand.h"
#include "social/UIAroundUserListItem.h"
#include "social/UIAroundUserMapListItem.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// The map of nearby players: a picture of the place where the player is, a pin for each player near it, a list of the
/// same players, a panel to visit one or ask one to be a friend, and the distance reward.
class UIGpsMap : public UISingleton<UIGpsMap> {
public:
    static constexpr std::string_view Folder = "Gps";

    void Init() override;
    void Open() override;

    void RefreshMap();
    void RefreshAroundUser();
    void RefreshMapTexture(const std::string& url, const std::shared_ptr<Texture>& texture);
    /// Ignored before the picture has come.
    void MapZoom(float increment);
    void reset_ListItemSize(Vec3 scale);
    void ViewScrollAroundUser(float playTime);

    void OnClickAroundUserMapListItem(UIAroundUserMapListItem& marker);
    void OnClickAroundUserListItem(UIAroundUserListItem& row);
    void OnClickUserInfoClose();

    bool MapLoaded() const { return m_bLoadMap; }
    float ZoomOutMin() const { return zoomOutMin; }
    float ZoomOutMax() const { return zoomOutMax; }
    const std::vector<UIAroundUserMapListItem*>& Markers() const { return aroundUserMapItemList; }
    UIAroundUserMapListItem* SelectedMarker() const { return m_pSelectUserInfoItem.Get(); }

protected:
    void LateUpdate() override;
    void OnDisable() override;
    /// A window of another shape is filled again, at the same zoom over the fitted one.
    void OnResized() override;

private:
    Routine WaitForPosition();
    /// Scales the picture to cover the canvas, times the zoom, and the markers against it.
    void FitMap(float zoom);
    void KeepMarkersInView();
    /// The first of the labels that fade when the list folds.
    Text* TxtViewScrollAroundUser() const;
    void OnClickViewScrollAroundUser();
    void OnClickGpsMoveReward();
    void OnClickVisitUser();
    void OnClickRequestFriend();

    float zoomOutMin = 1;
    float zoomOutMax = 2;
    std::vector<UIAroundUserMapListItem*> aroundUserMapItemList;
    Handle<UIAroundUserMapListItem> myAroundUserItem;
    Handle<UIAroundUserMapListItem> m_pSelectUserInfoItem;
    bool viewScrollAroundUser = false;
    bool m_bLoadMap = false;
    Vec3 m_vNowLocalScale{1};
    RoutineHandle positionWait;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Node> MapView{this, "MapView"};
    Bound<Image> ImgMap{this, "ImgMap"};
    Bound<Text> TxtWaitMap{this, "TxtWaitMap"};
    Bound<CustomButton> BtnViewScrollAroundUser{this, "BtnViewScrollAroundUser"};
    Bound<Image> ImgViewScrollArrow{this, "ImgViewScrollArrow"};
    BoundList<Text> GraphicViewScrollNames{this, "GraphicViewScrollName"};
    Bound<Text> TxtGpsShop{this, "TxtGpsShop"};
    Bound<CustomButton> BtnMoveReward{this, "BtnMoveReward"};
    Bound<Text> TxtMoveReward{this, "TxtMoveReward"};
    Bound<Node> AroundUserPanel{this, "AroundUserPanel"};
    Bound<Text> TxtEmptyAroundUser{this, "TxtEmptyAroundUser"};
    Bound<RecycleScrollRect> ScrollAroundUser{this, "ScrollAroundUser"};
    Bound<Node> UserInfoHome{this, "UserInfoHome"};
    Bound<Node> UserInfoObj{this, "UserInfoObj"};
    Bound<CustomButton> m_visitUserBtn{this, "m_visitUserBtn"};
    Bound<CustomButton> m_requestUserBtn{this, "m_requestUserBtn"};
    Bound<CustomButton> m_userInfoCloseBtn{this, "m_userInfoCloseBtn"};
};

} // namespace game
