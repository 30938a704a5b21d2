/*
 * Routes a tap in the town to what it landed on: a building, something in the harbour, or the
 * ground and buildings in edit mode. The StoryManager is asked before anything reacts, since a
 * running story can swallow a tap or be moved on by it. After that the outcome depends on whether
 * the player is at home: on a visit some taps do nothing, and others ask the server about the
 * town's owner. Replies come later, so the callbacks hold handles instead of plain pointers.
 */
#include "town/input/TownTaps.h"

#include "data/UserData.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "quests/LuckyDraw.h"
#include "ships/Ship.h"
#include "ships/Shipyard.h"
#include "ships/popups/PopupShipInfo.h"
#include "ships/screens/UIShip.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/storage/UIStorage.h"
#include "ui/UIManager.h"
#include "voyage/exchange/UIExchange.h"

namespace game::TownTaps {
namespace {

bool AtHome() {
    return UserDataManager::Instance().UserMode;
}

/// 0 stands for the player.
int TownOwnerId() {
    // OtherUserData is read on a visit only, and must be set by then.
    return AtHome() ? 0 : UserDataManager::Instance().OtherUserData->UserID;
}

// Among the etc buildings only the storage can match, so a tap on the exchange is ignored while a
// story plays.
bool StoryWaitsFor(const BuildingData& record) {
    const bool mayBeAskedFor =
        record.ItemType != ItemType::Etc_Builds || record.EtcBuildingType == EtcBuildingType::Storage;
    const StorySubData* step = StoryManager::instance().subData();
    return mayBeAskedFor && step && record.Key == step->CallFuncdata_1();
}

void OpenExchange(Handle<Building> building) {
    NetManager::Instance().GetExchangeInfos(TownOwnerId(), [building](const Json& reply) {
        if (AtHome())
            BuildingManager::Instance().SetSelectBuilding(building, false);
        // The reply goes in before the screen opens, so that the exchange starts from the new
        // data.
        UserDataManager::Instance().RecvServerData(reply);
        UIManager::Instance().OpenUI<UIExchange>(UIManager::Hash("path", UIExchange::Folder));
    });
}

void OnPort() {
    if (AtHome() && StoryManager::instance().Chk_QuestClear(StoryManager::HarbourTutorial))
        UIManager::Instance().OpenUI<UIShip>(UIManager::Hash("path", UIShip::Folder));
}

void OnShip(Ship& ship) {
    if (AtHome())
        return ship.OnClickShipAction();
    PopupData data;
    data.PopupObject = ship.ShipData;
    PopupManager::Instance().Open<PopupShipInfo>(std::move(data));
}

void OnLuckyDraw(Handle<LuckyDraw> luckyDraw) {
    NetManager::Instance().GetLukHelp(TownOwnerId(), [luckyDraw](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        // The lucky draw may have gone while the reply was under way; the data is taken in either
        // way.
        if (luckyDraw)
            luckyDraw->OnClickAction();
    });
}

// The port goes by its tag alone. The others need both the tag and the component on a parent, and
// a failed test falls through to the next.
void OnHarbourObject(const Node& hit) {
    if (hit.Tag == "Port")
        OnPort();
    else if (auto* ship = hit.GetInParents<Ship>(); ship && hit.Tag == "Ships")
        OnShip(*ship);
    else if (auto* luckyDraw = hit.GetInParents<LuckyDraw>(); luckyDraw && hit.Tag == "MiniGame")
        OnLuckyDraw(luckyDraw);
    else if (auto* shipyard = hit.GetInParents<Shipyard>(); shipyard && hit.Tag == "Shipyard" && AtHome())
        shipyard->OnClickAction();
}

} // namespace

void InEditMode(const Building* picked) {
    if (StoryManager& story = StoryManager::instance(); story.isPlay()) {
        // Nodes are compared by address, so only the very building that the story selected moves
        // it on.
        if (picked && story.SelectBuilding == &picked->GetNode())
            story.next_BUILDING_TOUCH();
        return;
    }
    BuildingManager& buildings = BuildingManager::Instance();
    const Building* lifted = buildings.SelectBuilding;
    if (!picked && lifted && buildings.BuilderTemplate.BuilderState == BuilderState::Editor &&
        !lifted->BuildingData->IsStoredCopy())
        buildings.ReleaseBuildingMode(false, lifted->BuildingData);
}

void OnBuilding(Building& building, bool wasPressed) {
    const BuildingData& record = *building.BuildingData;
    if (StoryManager& story = StoryManager::instance(); story.isPlay()) {
        // A building that matches moves the story on and then still does its usual action below.
        if (!StoryWaitsFor(record))
            return;
        story.next_BUILDING_TOUCH();
    }
    if (record.ItemType != ItemType::Etc_Builds) {
        if (wasPressed)
            building.OnClickBuildingAction();
    } else if (record.EtcBuildingType == EtcBuildingType::Exchange) {
        OpenExchange(&building);
    } else if (record.EtcBuildingType == EtcBuildingType::Storage && AtHome()) {
        UIStorage::OpenOnBuilding();
    }
}

void OnHarbour(Vec2 worldPoint) {
    for (const Handle<PolygonCollider>& hit : CameraManager::GetRaycastHit2Ds(worldPoint)) {
        if (hit && !StoryManager::instance().chk_SelectBUilding(hit->GetNode().Tag))
            OnHarbourObject(hit->GetNode());
    }
}

} // namespace game::TownTaps
