/*
 * Loads the overlays of the town and hands them out to their users. The edit bar, the gauge and
 * the lucky draw notice exist once and are kept in handles; most other kinds are taken from a pool
 * by a Make method and go back through the matching Release method. A pool grows only when it is
 * empty at the moment of a request, and the last overlay returned is the first reused.
 */
#include "town/WorldUIManager.h"

#include "core/ResourceManager.h"
#include "quests/UILuckyDrawNotice.h"
#include "ships/UIShipNotice.h"
#include "ships/UIShipyardNotice.h"
#include "town/CameraManager.h"
#include "town/overlays/UIBuildingEdit.h"
#include "town/overlays/UIBuildingEditGauge.h"
#include "town/overlays/UIBuildingHelpNotice.h"
#include "town/overlays/UIBuildingNotice.h"
#include "town/overlays/UIFriendBuildingNotice.h"
#include "town/overlays/UIGetItem.h"
#include "ui/UIManager.h"

namespace game {
namespace {

template <class T>
T* Load(Node* parent, std::string_view folder) {
    return ResourceManager::Instance().LoadPrefabs<T>(PrefabsType::UI, parent, folder);
}

template <class T>
T* LoadOnce(Handle<T>& single, Node* parent, std::string_view folder) {
    // A failed load leaves the handle empty, so the next call tries again.
    if (!single)
        single = Load<T>(parent, folder);
    return single;
}

template <class T>
T* Take(std::vector<Handle<T>>& pool, Node* parent, std::string_view folder) {
    if (pool.empty())
        return Load<T>(parent, folder);
    // A reused overlay is returned as it was left: the parent and the folder matter only for a
    // fresh load.
    T* overlay = pool.back();
    pool.pop_back();
    return overlay;
}

// The notice must not be null and must be released once only. A second release would put it in the
// pool twice, and two later callers would share one overlay.
template <class Notice>
void GiveBack(std::vector<Handle<Notice>>& pool, Notice* notice) {
    notice->SetNotice(nullptr);
    pool.emplace_back(notice);
}

} // namespace

REGISTER_COMPONENT(WorldUIManager);

void WorldUIManager::Init() {
    Singleton::Init();
    // Loading once lets Init run again without making a second copy; the overlay is just hidden
    // again.
    if (LoadOnce(BuildingEdit, UiRectTr, "Building"))
        BuildingEdit->GetNode().SetActive(false);
    if (LoadOnce(BuildingEditGauge, UiRectTr, "Building"))
        BuildingEditGauge->GetNode().SetActive(false);
}

void WorldUIManager::LateUpdate() {
    BuildingNotice::LateUpdateAll();
}

Vec3 WorldUIManager::GetWorldToUIScreenPos(Vec3 position) const {
    const Camera* camera = CameraManager::Instance().MainCamera;
    // Without a camera the world position passes through unchanged, with z set to 0.
    return {camera ? camera->WorldToScreen(position) : Vec2(position), 0};
}

void WorldUIManager::set_IconScale(Vec3 scale) {
    if (BuildingEdit)
        BuildingEdit->GetNode().SetLocalScale(scale);
    if (BuildingEditGauge)
        BuildingEditGauge->GetNode().SetLocalScale(scale);
}

void WorldUIManager::SetActiveUIBuildingEdit(bool editMode, Building* building) {
    if (!BuildingEdit)
        return;
    BuildingEdit->GetNode().SetActive(building != nullptr);
    // The target is passed on even when it is null, so a hidden bar does not keep its former
    // building.
    BuildingEdit->SetTargetTr(editMode, building);
}

UIBuildingNotice* WorldUIManager::MakeBuildingNotice() {
    return Take(buildingNoticeList, BuildingNoticeTr, "Building");
}

UIFriendBuildingNotice* WorldUIManager::MakeFriendBuildingNotice() {
    return Take(uiFriendBuildingNoticeList, UiRectTr, "Building");
}

UIBuildingHelpNotice* WorldUIManager::MakeUIBuildingHelpNotice() {
    // This kind has no pool: each call loads a new one.
    return Load<UIBuildingHelpNotice>(UiRectTr, "Building");
}

UIShipNotice* WorldUIManager::MakeShipNotice() {
    return Take(shipNoticeList, UiRectTr, "Ship");
}

UIShipyardNotice* WorldUIManager::MakeShipyarNotice() {
    return Take(shipyardNoticeList, UiRectTr, "Ship");
}

UILuckyDrawNotice* WorldUIManager::MakeLuckyDrawNotice() {
    return LoadOnce(luckyDrawNotice, UiRectTr, "MiniGame");
}

UIGetItem* WorldUIManager::MakeGetItem() {
    // These icons belong among the screens of UIManager, not in this layer with the notices.
    Node& screens = *UIManager::Instance().UiRectTr;
    UIGetItem* icon = Take(getItemList, &screens, {});
    // This brings it to the front, and one that last served as a ticket back from the overlay layer.
    if (icon)
        icon->GetNode().SetParent(screens);
    return icon;
}

void WorldUIManager::ReleaseBuildingNotice(UIBuildingNotice* notice) {
    GiveBack(buildingNoticeList, notice);
}

void WorldUIManager::ReleaseFriendBuildingNotice(UIFriendBuildingNotice* notice) {
    GiveBack(uiFriendBuildingNoticeList, notice);
}

void WorldUIManager::ReleaseShipNotice(UIShipNotice* notice) {
    GiveBack(shipNoticeList, notice);
}

void WorldUIManager::ReleaseShipyardNotice(UIShipyardNotice* notice) {
    GiveBack(shipyardNoticeList, notice);
}

void WorldUIManager::ReleaseGetItem(UIGetItem* icon) {
    // Stopped before it is pooled, since MakeGetItem may hand the same icon out again at once.
    icon->Stop();
    getItemList.emplace_back(icon);
}

} // namespace game
