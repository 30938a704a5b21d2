#pragma once

#include "engine/world/Animator.h"
#include "engine/world/PolygonCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "town/BuildingData.h"
#include "town/overlays/UIBuildingNotice.h"
#include "ui/PopupResult.h"

namespace game {

class UIFriendBuildingNotice;
class UIGetItem;
class UserData;

NAMED_ENUM(BuildCommand, Build, Rotate, Cancel, Sell, PutIn);
NAMED_ENUM(RemoveBuildType, None, Sell, PutIn);

/// A building or decoration standing in the town. Its picture, which takes the touches, is the child named
/// "build_<key>", "deco_<key>" or "etc_<key>"; the key is 0 until the server has confirmed the placement.
class Building : public Component {
public:
    /// Binds a record that has a row, and draws it.
    void SetBuildingData(BuildingDataPtr record, bool bGroundMode);
    void RefreshSpriteRenderer();
    /// Stands it at a footprint's centre: among the others or, without `bSort`, in front of them all. A lifted
    /// building that does not fit there snaps to the nearest free place.
    void UpdateData(Vec3 position, bool bSort);
    /// Takes and refreshes its notice, and sorts it among the others.
    void UpdateActiveState();
    void SetBuildAni(bool play);
    /// Bounces the picture.
    void SelectAni();

    void set_ActiveImg(bool bGround, bool bBuildImg);
    void set_ActiveBuild(bool active);
    void set_BuildingNotiSibling(int index);
    void set_NoticeScale(Vec3 scale);

    // Edit mode.

    /// Lifts it. `isEditMode` is false for a new building.
    void SetEditGrid(bool isEditMode);
    /// Puts it down or, with `release`, gives back what it borrowed before it is destroyed.
    void ReleaseEditMode(bool release);
    void MovePosition(Vec3 position);
    void SetBuildingModeCmd(BuildCommand cmd);
    bool IsLifted() const { return tempCellTr; }

    // Taps.

    void OnClickBuildingAction();
    /// These two apply their reply even when the building is gone; wrap them in `KeepAlive`.
    void RecvServerData(const Json& reply);
    void RecvLucSpinServerData(const Json& reply);

    BuildingDataPtr BuildingData;
    Bound<SpriteRenderer> spriteRenderer{this, "Image"};
    BuildingNotice uiBuildingNotice;
    Handle<UIFriendBuildingNotice> uiFriendBuildingNotice;
    /// The lucky-spin tickets that wait on it.
    std::vector<Handle<UIGetItem>> uiGetItem;
    /// Where its notices float, and how far that is from its own position.
    Vec3 NotiPos{0};
    Vec3 AddNotiPos{0};
    /// The path-tile variant on show.
    int CourseIdx = 0;
    /// While lifted: whether its footprint fits where it stands.
    bool isEnable = false;
    /// A harvest, or a help to a friend, waits for its reply.
    bool isCompleting = false;
    bool m_bCheckFriendHelp = false;

private:
    void ShowGround(bool show);
    void OnCreate() override;
    void RefreshName();
    void RefreshMirror();
    void RefreshWork();
    void Tint(Color color);
    Vec3 ImageScale() const;
    Vec3 FootprintScale() const;
    void SetDepth(bool bSort);
    void RefreshOwnNotice();
    void RefreshFriendNotice();
    void ReleaseNotices();

    Vec3 SnapToFreePlace(Vec3 position);
    void Confirm();
    bool CheckPrice() const;
    void Rotate();
    void ReturnToStorage();
    void AskToSell();
    void SellResultDel(PopupResult result);
    void PutIn();
    void SendRemoval(RemoveBuildType kind);

    void OnClickOwn();
    void Harvest();
    void OnClickVisited();
    void SendFriendHelp(const UserData& host);

    Bound<PolygonCollider> Collider2D{this, "Image"};
    Bound<Animator> AnimBuildAniController{this, "Work", Binding::Optional};
    Bound<SpriteRenderer> spriteBuildAni{this, "Work", Binding::Optional};
    /// The plate that shows the building's cells in edit mode, made the first time that it shows, since few towns
    /// ever show it.
    Handle<Node> groundRect;
    /// The registry's edit grid, while it is lifted.
    Handle<Node> tempCellTr;
    /// The unmirrored picture's offset: as the template has it, and as it is used.
    Vec2 templateImgPos_{0};
    Vec2 OriImgPos{0};
    bool isWorking_ = false;
};

} // namespace game
