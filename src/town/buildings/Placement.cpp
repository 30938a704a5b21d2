// The registry's placing of new buildings and of copies from the storage.

#include "base/Faults.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "town/buildings/TownMessages.h"
#include "ui/popups/PopupNormal.h"

namespace game {

namespace {

// The view is moved twice for one placement: when the object is selected, and again on the reply,
// since the player may have scrolled away in between.
void LookAt(const BuildingData& record) {
    CameraManager::Instance().MoveMainCamera(CellLocation(record.XPos, record.YPos).Position);
}

} // namespace

// The search starts from the cell at the centre of the camera's view and asks for room for the
// row's width and height. Null means either that the centre lies on no cell or that the search
// found no place, and both callers then refuse to create anything.
Cell* BuildingManager::FindPlaceInView(const BuildingBaseData& row) const {
    auto& grid = GridManager::Instance();
    const Cell* centre = grid.GetCellByLocation(CellLocation(CameraManager::Instance().GetCameraCenterPos()), true);
    if (!centre)
        return nullptr;
    return grid.FindCreateBuildCell(centre->CellLocation.x, centre->CellLocation.y, row.Width, row.Height);
}

// Needs a record with its BaseData and position already set, as both are read at once. The
// building is made first, so that a failure leaves the camera and the selection as they were.
bool BuildingManager::SelectNewObject(const BuildingDataPtr& record, bool groundMode) {
    Building* building = MakeBuilding(*record->BaseData, record->Position);
    if (!building)
        return false;
    LookAt(*record);
    SetSelectBuilding(building, false);
    building->SetBuildingData(record, groundMode);
    if (record->IsPathTile())
        RefreshDecoCourseCheck();
    return true;
}

bool BuildingManager::CheckCreateBuilding(const RowPtr<BuildingBaseData>& row) {
    if (!row || row->IsBuildCntMax(false))
        return false;
    const Cell* place = FindPlaceInView(*row);
    const LandKind land = GridManager::Instance().SelectLandKind;
    // The && matters: the record is built from the place, so it is made only once a cell has been
    // found.
    return place && SelectNewObject(std::make_shared<BuildingData>(land, row, place, false), false);
}

bool BuildingManager::CheckCreateBuildingByStorage(const BuildingDataPtr& entry, bool bGuidePop) {
    // An entry with a count of 0 passes only if it is itself a stored copy; otherwise at least 1
    // must be left.
    if (!entry || !entry->BaseData || (!entry->IsStoredCopy() && entry->StorageCnt < 1))
        return false;
    if (entry->BaseData->IsBuildCntMax(true)) {
        if (bGuidePop)
            PopupNormal::Tell(TextData::GetText(TextCategory::Market, 71));
        return false;
    }
    const Cell* place = FindPlaceInView(*entry->BaseData);
    if (!place) {
        if (bGuidePop)
            TownMessages::TellNoFreePlace();
        return false;
    }
    // A record of its own, which becomes the placed building's; the storage keeps its entry.
    const auto copy = std::make_shared<BuildingData>(*entry);
    // The copy still has the entry's land and position. Both are replaced before SelectNewObject,
    // which reads the position to make the building and to move the camera.
    copy->LandKind = GridManager::Instance().SelectLandKind;
    copy->UpdatePosition(place, false);
    return SelectNewObject(copy, bGroundMode);
}

bool BuildingManager::TakeOutOfStorage(const BuildingDataPtr& entry, bool bGuidePop) {
    if (!CheckCreateBuildingByStorage(entry, bGuidePop))
        return false;
    LiftSelection(BuilderState::Editor);
    return true;
}

// The first entry of this kind ends the search, even when its count is 0. No popups are asked for,
// so a repeat that finds no room or meets the limit just stops.
void BuildingManager::ReTakeBuild(ItemType itemType, int tableIdx) {
    for (const auto& [storageIdx, entry] : UserDataManager::Instance().BuildStorageDic) {
        if (entry->ItemType == itemType && entry->TableIdx == tableIdx) {
            if (entry->StorageCnt > 0)
                TakeOutOfStorage(entry, false);
            return;
        }
    }
}

void BuildingManager::SendPlacement(const BuildingDataPtr& record) {
    // One placement is on its way at a time: exchange returns the old flag, so a second call
    // before the reply or the failure does nothing.
    if (std::exchange(isPlacing_, true))
        return;
    // Settled before sending and captured by value, so the reply is handled according to what the
    // record was when it was sent.
    const bool isNew = !record->IsStoredCopy();
    const NetReceiveDel onReply = WhileAlive([this, record, isNew](const Json& reply) {
        // Cleared before the reply is applied, so that the early return below can't leave placing
        // blocked.
        isPlacing_ = false;
        LookAt(*record);
        if (!ApplyPlacement(record, reply))
            return;
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::build);
        if (isNew)
            OnMadeBuild(*record);
        else if (record->StorageCnt > 1 && BuilderTemplate.BuilderState == BuilderState::Editor && !SelectBuilding)
            ReTakeBuild(record->ItemType, record->TableIdx);
    });
    // The copy may stand on ground that the server still takes to be occupied.
    if (!isNew)
        SendMovesSoFar();
    auto& net = NetManager::Instance();
    const NetCommand command = isNew ? net.MakeBuild(*record, onReply) : net.TakeBuild(*record, onReply);
    command.OnFailure(WhileAlive([this] { isPlacing_ = false; }));
}

bool BuildingManager::ApplyPlacement(const BuildingDataPtr& record, const Json& reply) {
    // The record is named here only while the reply is read, and must be cleared before any other
    // reply comes in.
    confirming_ = record;
    Guard("the reply to a placement", [&] { UserDataManager::Instance().RecvServerData(reply); });
    confirming_ = nullptr;
    // The index decides whether the placement worked: if it is still 0 or below after the reply,
    // the selection is left alone and the caller skips the sound and the next copy.
    if (record->Idx <= 0)
        return false;

    // Usually the record is still selected and its mode is released. Otherwise the lookup by key
    // keeps a building that already stands from being spawned a second time.
    if (IsSelected(record)) {
        ReleaseBuildingMode(false, record);
    } else if (UserDataManager::Instance().UserMode && !GetBuilding(record->Key)) {
        // The placement was cancelled too late, by a screen that opened meanwhile: the building exists all the same.
        Spawn(record);
    }
    return true;
}

void BuildingManager::OnMadeBuild(const BuildingData& record) {
    if (Building* building = GetBuilding(record.Key))
        WorldUIManager::Instance().PlayGetItem(GetItemKind::Create, building);
    // A decoration with a timed skill is placed one at a time.
    if (record.HasSpecialSkill() && SelectBuilding && BuilderTemplate.BuilderState == BuilderState::Create)
        SelectBuilding->SetBuildingModeCmd(BuildCommand::Cancel);
}

} // namespace game
