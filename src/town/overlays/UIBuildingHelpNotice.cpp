/*
 * Holds a friend's marker over a building they helped, and on a tap asks the server to collect
 * that help. Once the reply is stored, the marker moves to another building helped by the same
 * friend, and on arrival collects there by itself unless a UI is open or the state is Build. While
 * it moves, isUpdate is false, which stops both the following and the taps; isCollecting_ holds
 * off a second request until the first has ended. With no building left, the marker drops out of
 * the shared list and destroys itself.
 */
#include "town/overlays/UIBuildingHelpNotice.h"

#include "core/Main.h"
#include "core/SoundManager.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "town/BuildingManager.h"
#include "town/InputManager.h"
#include "town/WorldUIManager.h"
#include "town/overlays/Overlays.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"

namespace game {
namespace {

constexpr float WalkSeconds = 0.5f;

Building* FirstHelpedBy(int userId) {
    for (const auto& [key, building] : BuildingManager::Instance().BuildingDic) {
        if (building && building->BuildingData->HelpFriendUserID == userId &&
            building->BuildingData->chk_HelpBuildState())
            return building;
    }
    return nullptr;
}

void ShowCollected(Building& building) {
    if (building.BuildingData->TimeKindComplete()) {
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::Harvest);
        WorldUIManager::Instance().PlayGetItem(GetItemKind::Production, &building);
    }
    building.UpdateActiveState();
}

} // namespace

REGISTER_COMPONENT(UIBuildingHelpNotice);

void UIBuildingHelpNotice::OnCreate() {
    BtnGetFriendHelp->AddOnPointClick([this] { OnClickGetFriendHelp(); });
}

void UIBuildingHelpNotice::SetHelpUserIcon(Building* building) {
    SetTargetBuildData(building);
    isUpdate = true;
    if (const auto helper = UserDataManager::Instance().GetBuildHelpUserData(m_nHelpFriendUserID)) {
        BtnGetFriendHelp->GetNode().SetActive(true);
        Overlays::ShowFriend(*helper, *ImgGetFriendThumbnail, *TxtGetFriendNickname);
    }
}

void UIBuildingHelpNotice::SetTargetBuildData(Building* building) {
    TargetBuilding = building;
    m_nHelpFriendUserID = building->BuildingData->HelpFriendUserID;
}

void UIBuildingHelpNotice::set_NoticeScale(Vec3 scale) {
    GetNode().SetLocalScale(scale);
}

// A marker whose building is gone does not stay behind: it looks for the friend's next one.
void UIBuildingHelpNotice::LateUpdate() {
    if (TargetBuilding && isUpdate)
        Overlays::PlaceOver(GetNode(), TargetBuilding->NotiPos);
    else if (isUpdate)
        SetNextHelpBuild();
}

void UIBuildingHelpNotice::OnClickGetFriendHelp() {
    if (isCollecting_ || !isUpdate)
        return;
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::icon_tab);
    if (!TargetBuilding || TargetBuilding->isCompleting || !TargetBuilding->BuildingData->chk_HelpBuildState())
        return SetNextHelpBuild();
    RemoveOtherMarkers();
    InputManager::Instance().OnFingerUp();
    CollectHelp();
}

// One marker walks through all of a friend's buildings, so the friend's other markers go. The list
// is erased from only after the loop, as erasing inside it would invalidate the iteration.
void UIBuildingHelpNotice::RemoveOtherMarkers() {
    auto& markers = BuildingManager::Instance().buildingHelpList;
    for (UIBuildingHelpNotice* marker : markers) {
        if (marker && marker != this && marker->m_nHelpFriendUserID == m_nHelpFriendUserID)
            marker->GetNode().Destroy();
    }
    std::erase(markers, nullptr);
}

void UIBuildingHelpNotice::CollectHelp() {
    const Handle<Building> building = TargetBuilding;
    const BuildingData& record = *building->BuildingData;
    isCollecting_ = true;
    building->isCompleting = record.TimeKindComplete();

    // Both outcomes run this, so a failed request also frees the marker and the building for
    // another tap.
    const auto endWait = KeepAlive([this, building] {
        isCollecting_ = false;
        if (building)
            building->isCompleting = false;
    });
    const auto onReply = [this, building, endWait = endWait](const Json& reply) mutable {
        // ShowCollected and FirstHelpedBy both read building records, so the server's data is
        // taken in before either runs.
        UserDataManager::Instance().RecvServerData(reply);
        endWait();
        if (building)
            ShowCollected(*building);
        // The building shows its result even if the marker is gone by now; only the walk needs the
        // marker.
        if (IsAlive())
            SetNextHelpBuild();
    };
    NetManager::Instance()
        .GetFriendBdHelp(record.HelpFriendUserID, static_cast<int>(record.ItemType), record.Idx, onReply)
        .OnFailure(endWait);
}

void UIBuildingHelpNotice::SetNextHelpBuild() {
    if (!UserDataManager::Instance().UserMode)
        return;
    Building* next = FirstHelpedBy(m_nHelpFriendUserID);
    if (!next) {
        std::erase(BuildingManager::Instance().buildingHelpList, this);
        return GetNode().Destroy();
    }
    SetTargetBuildData(next);
    // Cleared before the move starts, or LateUpdate would put the marker on its new building at
    // once.
    isUpdate = false;
    GetNode().SetAsLastSibling();
    // The end point is worked out once, here. If the camera moves meanwhile, LateUpdate corrects
    // the place after arrival.
    TransAni::position(GetNode()).set(false, WorldUIManager::Instance().GetWorldToUIScreenPos(next->NotiPos),
                                      WalkSeconds, WhileAlive([this](Trans&) { OnArrived(); }));
}

void UIBuildingHelpNotice::OnArrived() {
    isUpdate = true;
    if (!UIManager::Instance().GetUIBaseNow() && Main::Instance().State != MainState::Build)
        OnClickGetFriendHelp();
}

} // namespace game
