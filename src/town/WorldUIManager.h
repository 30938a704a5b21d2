#pragma once

#include "core/Singleton.h"
#include "data/ItemData.h"
#include "town/overlays/NoticeCrowd.h"

namespace game {

class Building;
class UIBuildingEdit;
class UIBuildingEditGauge;
class UIBuildingHelpNotice;
class UIBuildingNotice;
class UIFriendBuildingNotice;
class UIGetItem;
class UILuckyDrawNotice;
class UIShipNotice;
class UIShipyardNotice;

NAMED_ENUM(GetItemKind, None, Create, Production, SetFriendHelp);

/// The layer of overlays that follow objects of the town, their pools, and the icons of what the player gains.
class WorldUIManager : public Singleton<WorldUIManager> {
public:
    void Init() override;

    /// The point of any canvas that lies over a point of the town.
    Vec3 GetWorldToUIScreenPos(Vec3 position) const;
    /// Whether that node, which may be null, belongs to the interface in front of this layer.
    bool IsInFront(const Node* node) const { return node && !node->IsWithin(GetNode()); }
    /// Sizes the command bar and the long-press gauge.
    void set_IconScale(Vec3 scale);
    /// Shows the command bar over a building, or hides it. `editMode` is false for a new building.
    void SetActiveUIBuildingEdit(bool editMode, Building* building);

    // Each is null when its template is missing.
    UIBuildingNotice* MakeBuildingNotice();
    UIFriendBuildingNotice* MakeFriendBuildingNotice();
    UIBuildingHelpNotice* MakeUIBuildingHelpNotice();
    UIShipNotice* MakeShipNotice();
    UIShipyardNotice* MakeShipyarNotice();
    UILuckyDrawNotice* MakeLuckyDrawNotice();
    UIGetItem* MakeGetItem();

    void ReleaseBuildingNotice(UIBuildingNotice* notice);
    void ReleaseFriendBuildingNotice(UIFriendBuildingNotice* notice);
    void ReleaseShipNotice(UIShipNotice* notice);
    void ReleaseShipyardNotice(UIShipyardNotice* notice);
    void ReleaseGetItem(UIGetItem* icon);

    /// The harvest of a tapped building, ahead of the server's word.
    void PlayGetProduction(Building* building);
    /// Only `SetFriendHelp` shows `rewards`.
    void PlayGetItem(GetItemKind kind, Building* building, const std::vector<ItemData>& rewards = {});

    Handle<Node> UiRectTr;
    Bound<Node> BuildingNoticeTr{this, "BuildingNotices", Binding::Optional};
    Handle<UIBuildingEdit> BuildingEdit;
    Handle<UIBuildingEditGauge> BuildingEditGauge;
    NoticeCrowd StarNotices;

private:
    void OnCreate() override { UiRectTr = &GetNode(); }
    void LateUpdate() override;

    /// `dir` is the side to which the icon leaves the building.
    void Fly(const ItemData& gain, Building& building, float dir, bool isDevUp = true);
    void FlyYield(Building& building);
    void AddLuckySpinTicket(Building& building);

    std::vector<Handle<UIBuildingNotice>> buildingNoticeList;
    std::vector<Handle<UIFriendBuildingNotice>> uiFriendBuildingNoticeList;
    std::vector<Handle<UIShipNotice>> shipNoticeList;
    std::vector<Handle<UIShipyardNotice>> shipyardNoticeList;
    std::vector<Handle<UIGetItem>> getItemList;
    Handle<UILuckyDrawNotice> luckyDrawNotice;
};

} // namespace game
