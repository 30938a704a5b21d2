// The registry's edit mode: the selection, drags, and the ways out.

#include "base/Faults.h"
#include "base/Log.h"
#include "core/Main.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/buildings/TownMessages.h"
#include "town/edit/UIBuildEdit.h"
#include "town/panel/UIBuildingState.h"
#include "ui/UIManager.h"

namespace game {

namespace {

std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

// bDestroy concerns the building selected so far, not the new one. That is why the old one is
// dealt with before the pointer is overwritten.
void BuildingManager::SetSelectBuilding(Building* building, bool bDestroy) {
    const std::string line = Format("SetSelectBuilding bDestory:{0}", FlagText(bDestroy));
    Log::Info(TextData::GetColorText(TextData::ColorCodes[2], line));
    if (bDestroy)
        DestroyObject(SelectBuilding);
    else if (bGroundMode && SelectBuilding)
        SelectBuilding->set_ActiveBuild(false);
    SelectBuilding = building;
    if (bGroundMode && building)
        building->set_ActiveBuild(true);
}

bool BuildingManager::IsSelected(const BuildingDataPtr& record) const {
    // Compares the record itself and not its key, so another record under the same key does not
    // count as selected.
    return SelectBuilding && SelectBuilding->BuildingData == record;
}

// The collider sits on a child node, so the building is looked for on its parent. The first hit
// that has one wins, and it stays in OnClickDownBuilding for InitMoveBuilding and StartEditMode.
Building* BuildingManager::GetOnClickDownBuilding(Vec2 worldPoint) {
    OnClickDownBuilding = nullptr;
    for (const PolygonCollider* hit : PolygonCollider::At(worldPoint)) {
        OnClickDownBuilding = hit->GetNode().Parent()->Get<Building>();
        if (OnClickDownBuilding)
            break;
    }
    return OnClickDownBuilding;
}

void BuildingManager::InitMoveBuilding(Vec3 touchPosition) {
    if (!OnClickDownBuilding)
        return;
    OnClickDownBuilding->SelectAni();
    const BuildingData& pressed = *OnClickDownBuilding->BuildingData;
    // The way from the finger to the building's cell, without depth. A cell at (10, 5) touched at
    // (11, 5) gives (-1, 0), so a building pressed off its centre need not jump to the finger.
    moveClickDrawOffset = Vec3(Vec2(CellLocation(pressed.XPos, pressed.YPos).Position - touchPosition), 0);

    // A stored copy in hand keeps the selection until it is confirmed or returned. StartEditMode
    // would otherwise put it down and mark its cells as built, though it has no place in the town
    // yet.
    const bool holdsStoredCopy = SelectBuilding && SelectBuilding->BuildingData->IsStoredCopy();
    if (BuilderTemplate.BuilderState == BuilderState::Editor && !holdsStoredCopy &&
        OnClickDownBuilding != SelectBuilding)
        StartEditMode(BuilderState::Editor);
}

void BuildingManager::MoveBuilding(Vec3 position) {
    if (SelectBuilding)
        SelectBuilding->MovePosition(position);
}

void BuildingManager::OnDragStartBuilding() {
    if (Main::Instance().State == MainState::Town)
        HidePanel();
}

void BuildingManager::HidePanel() {
    if (UIBuildingState* panel = UIManager::Instance().BuildingState)
        panel->SetActive(false);
}

void BuildingManager::OnDragStopBuilding() {
    if (Main::Instance().State != MainState::Build)
        return;
    UpdateBuildingPointer(false);
    // The tile may have left old neighbours and reached new ones, so both groups need new shapes.
    if (SelectBuilding && SelectBuilding->BuildingData->IsPathTile())
        RefreshDecoCourseCheck();
}

void BuildingManager::SetBuildingPointer(const SpriteRenderer& image) {
    buildingPointer->SetSprite(image.GetSprite());
    const Affine& toWorld = image.GetNode().LocalToWorld();
    // Takes over only the signs of the image's world scale, so the pointer is mirrored like the
    // image: a value of -0.8 becomes -1 and 0.8 becomes 1.
    buildingPointer->GetNode().SetLocalScale(Vec3(toWorld.A < 0 ? -1 : 1, toWorld.D < 0 ? -1 : 1, 1));
}

void BuildingManager::UpdateBuildingPointer(bool isActive, Vec3 position) {
    if (!buildingPointer)
        return;
    buildingPointer->GetNode().SetActive(isActive);
    if (isActive)
        buildingPointer->GetNode().SetLocalPosition(position);
}

// Enters edit mode, changes the selection within it, or lifts a newly created building. A pressed
// building is taken up only if the mode was already running.
void BuildingManager::StartEditMode(BuilderState state) {
    // Taken and cleared at once, so a later start cannot select a building from an old press.
    Building* pressed = std::exchange(OnClickDownBuilding, nullptr);
    if (BuilderTemplate.BuilderState == BuilderState::None) {
        pressed = nullptr;
        BuilderTemplate.SetBuildingData(nullptr, state);
    }
    if (state == BuilderState::Editor) {
        if (SelectBuilding) {
            // The old selection is put down before SetSelectBuilding replaces the pointer to it.
            // Lifting had emptied its cells, so they are marked as built again.
            SelectBuilding->ReleaseEditMode(false);
            UpdateBuildingData(SelectBuilding->BuildingData);
        }
        if (pressed)
            SetSelectBuilding(pressed, false);
    }
    // In the Create state the selection has been set beforehand. In the Editor state it is the
    // pressed building or, without one, the old selection lifted again.
    if (SelectBuilding)
        LiftSelection(state);
}

void BuildingManager::LiftSelection(BuilderState state) {
    BuilderTemplate.SetBuildingData(SelectBuilding->BuildingData, state);
    // The building's own cells are emptied before it can be moved, or SnapToFreePlace would find
    // them taken by the building itself. UpdateBuildingData marks them again.
    MarkFootprint(*SelectBuilding->BuildingData, CellState::Empty);
    SelectBuilding->SetEditGrid(state == BuilderState::Editor);
}

void BuildingManager::UpdateBuildingData(const BuildingDataPtr& record) {
    MarkFootprint(*record, CellState::Build);
    if (record->IsPathTile())
        RefreshDecoCourseCheck();
}

// Without cancel, only a purchase or a stored copy leads to a request; a building that already
// stands in the town needs none here.
void BuildingManager::EndBuildingMode(bool cancel, BuildingDataPtr record) {
    const BuilderState state = BuilderTemplate.BuilderState;
    if (cancel)
        ReleaseBuildingMode(true, std::move(record));
    else if (state == BuilderState::Create || (state == BuilderState::Editor && record->IsStoredCopy()))
        SendPlacement(record);
}

// The way out of edit mode as a whole. Without changes it leaves at once; otherwise it stays in
// the mode until the server has answered, and a failure puts the moved buildings back.
void BuildingManager::EndBuildingMode() {
    if (!BuilderTemplate.CheckChange()) {
        if (SelectBuilding && SelectBuilding->BuildingData->Idx > 0)
            UpdateBuildingData(SelectBuilding->BuildingData);
        return LeaveEditMode();
    }

    const NetReceiveDel onReply = WhileAlive([this](const Json& reply) {
        // Cleared first, because RecvServerData can lead back here through ReleaseBuildingMode,
        // and the same moves must not be sent again.
        BuilderTemplate.BuilderDatas.clear();
        Guard("the reply to a move", [&] { RecvServerData(reply); });
        LeaveEditMode();
    });
    NetManager::Instance().MoveBuild(BuilderTemplate.Moves(), onReply).OnFailure(WhileAlive([this] {
        // Has to come before LeaveEditMode, which resets the template that holds the starting
        // places.
        UndoMoves();
        LeaveEditMode();
    }));
}

// Sends the moves without leaving edit mode. The handler keeps its own list, so only entries that
// were sent are marked as saved, not those added while waiting.
void BuildingManager::SendMovesSoFar() {
    const auto moves = BuilderTemplate.Moves();
    if (moves.empty())
        return;
    NetManager::Instance().MoveBuild(moves, [moves](const Json& reply) {
        for (const auto& move : moves)
            move->MarkSaved();
        UserDataManager::Instance().RecvServerData(reply);
    });
}

void BuildingManager::UndoMoves() {
    // The selection is put down first, so that it too is an ordinary building in the town when the
    // records go back.
    if (SelectBuilding)
        ReleaseBuildingMode(true, SelectBuilding->BuildingData);
    for (const auto& [key, touched] : BuilderTemplate.BuilderDatas) {
        const Cell* start = GridManager::Instance().GetCellByLocation(touched->StartCell, false);
        touched->BuildingData->UpdatePosition(start, touched->StartFlipX);
    }
    // Runs once all records are back, because the starting place of one building can be where
    // another stood until now.
    UpdateBuildingCellState();
}

void BuildingManager::LeaveEditMode() {
    // This also returns the state to None, so the next StartEditMode counts as a fresh entry.
    BuilderTemplate = {};
    Main::Instance().EndBuildMode();
}

void BuildingManager::RecvServerData(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
    if (SelectBuilding)
        ReleaseBuildingMode(false, SelectBuilding->BuildingData);
}

// Ends the handling of one building, and outside the Editor state the mode with it. cancel decides
// the fate of a purchase, while in the Editor state a building of the town is put down either way.
void BuildingManager::ReleaseBuildingMode(bool cancel, BuildingDataPtr record) {
    const BuilderState state = BuilderTemplate.BuilderState;
    Log::Info(Format("ReleaseBuildingMode cancel:{0} BuilderState:{1}", FlagText(cancel), EnumName(state)));
    // Whatever was being placed had no key yet.
    BuilderTemplate.RemoveBuildingData(0);

    if (record && state != BuilderState::None) {
        // A confirmed purchase is in the town and a cancelled one is not. In the Editor state only
        // a stored copy is not, and cancelling destroys its object.
        const bool isInTown = state == BuilderState::Create ? !cancel : !record->IsStoredCopy();
        if (isInTown)
            PutDownSelection(record);
        else if (cancel)
            SetSelectBuilding(nullptr, true);
    }
    // Asked again here, because the steps above may have destroyed the selection and set it to
    // null.
    if (SelectBuilding) {
        SelectBuilding->ReleaseEditMode(false);
        SetSelectBuilding(nullptr, false);
    }
    OnClickDownBuilding = nullptr;

    // The Editor state stays open for the next selection, and a call without a record ends here
    // too.
    if (!record || state == BuilderState::Editor)
        return;
    // After a purchase, another building of the same row follows as long as CheckCreateBuilding
    // agrees; otherwise the mode ends.
    if (state == BuilderState::Create && !cancel && CheckCreateBuilding(record->BaseData))
        StartEditMode(BuilderState::Create);
    else
        EndBuildingMode();
}

void BuildingManager::PutDownSelection(const BuildingDataPtr& record) {
    // A reply may have read the record anew from tables that lack its row: then it keeps no object, as on any reply.
    if (!CanStandHere(*record)) {
        if (IsSelected(record)) {
            // The entry goes before the object is destroyed, or the dictionary would keep a
            // dangling pointer. An entry that holds another object is left alone.
            if (GetBuilding(record->Key) == SelectBuilding)
                BuildingDic.erase(record->Key);
            SetSelectBuilding(nullptr, true);
        }
        return;
    }
    // This is where a newly placed building enters the dictionary, under the key its record has by
    // now.
    if (IsSelected(record))
        BuildingDic[record->Key] = SelectBuilding;
    UpdateBuildingData(record);
}

// Lists no more copies than the storage has room for: with 5 copies and room for 3 it returns
// three and sets m_bOverCount. The result refers to a member that the next call overwrites.
const std::vector<int>& BuildingManager::get_BuildList(ItemType itemType, int tableIdx) {
    const int room = UserDataManager::Instance().get_StorageSameBuildPossibleCnt(itemType, tableIdx);
    const RecordList copies = CopiesOf(itemType, tableIdx, GridManager::Instance().SelectLandKind);
    m_RemoveList.clear();
    for (const BuildingDataPtr& record : copies) {
        if (std::ssize(m_RemoveList) < room)
            m_RemoveList.push_back(record->Idx);
    }
    m_bOverCount = m_RemoveList.size() < copies.size();
    return m_RemoveList;
}

void BuildingManager::send_AllPutin(ItemType itemType, int tableIdx, RemoveBuildType rmvTp) {
    NetManager::Instance().send_RemoveBuild(itemType, get_BuildList(itemType, tableIdx), static_cast<int>(rmvTp),
                                            WhileAlive([this](const Json& reply) { Receive_RemoveBuild(reply); }));
}

void BuildingManager::Receive_RemoveBuild(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
    // Tells of the copies that get_BuildList left out, so it reflects the latest list made.
    if (m_bOverCount)
        TownMessages::TellStorageFull();
    if (UIBuildEdit* screen = UIBuildEdit::Instance()) {
        // Empty rows withdraw the screen's offers to treat all copies alike, now that this has
        // been done.
        screen->set_PrePutinBuild({});
        screen->set_AllSellBuild({});
    }
}

} // namespace game
