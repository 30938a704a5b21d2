// What a building does while it is in the player's hand.

#include "core/Define.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "town/BuildingManager.h"
#include "town/PathManager.h"
#include "town/WorldUIManager.h"
#include "town/buildings/TownMessages.h"
#include "town/edit/UIBuildEdit.h"
#include "ui/popups/PopupNormal.h"

namespace game {

// Borrows the registry's edit grid node as a child of this building until ReleaseEditMode hands it
// back. A building that is already lifted keeps its grid and only has its edit UI, position and
// tint refreshed.
void Building::SetEditGrid(bool isEditMode) {
    auto& registry = BuildingManager::Instance();
    if (!IsLifted()) {
        tempCellTr = registry.tempCellTr;
        tempCellTr->SetParent(GetNode());
        // Position and scale are local values, so they are set after the grid has its new parent.
        tempCellTr->SetLocalPosition(Vec3(0));
        tempCellTr->SetLocalScale(FootprintScale());
        tempCellTr->SetActive(true);
    }
    WorldUIManager::Instance().SetActiveUIBuildingEdit(isEditMode, this);
    UpdateData(BuildingData->Position, true);
    Tint(Define::EditBuildAlphaColor);
}

// With release true only the grid goes back and ReleaseNotices runs. With false the building goes
// on standing in the town, so its tint, name, edit UI and active state are restored as well.
void Building::ReleaseEditMode(bool release) {
    // The exchange empties the member first, so a second call finds null and does not hand the
    // grid back twice.
    if (Node* editGrid = std::exchange(tempCellTr, nullptr)) {
        auto& registry = BuildingManager::Instance();
        editGrid->SetActive(false);
        editGrid->SetParent(*registry.buildingTr);
        registry.UpdateBuildingPointer(false);
    }
    if (release)
        return ReleaseNotices();
    Tint(Color::White());
    RefreshName();
    WorldUIManager::Instance().SetActiveUIBuildingEdit(false, nullptr);
    UpdateData(BuildingData->Position, true);
    UpdateActiveState();
}

// Judges the cell the record is on, not the position passed in, so the record has to be moved
// beforehand. A free cell returns the position unchanged; a taken one moves the record to the
// nearest free place. If there is none, the node stays where it is and isEnable stays false, which
// Confirm refuses and MovePosition rolls back.
Vec3 Building::SnapToFreePlace(Vec3 position) {
    const auto& paths = PathManager::Instance();
    const BuildingBaseData& row = *BuildingData->BaseData;
    isEnable = paths.CheckBuildingEnable(BuildingData->Cell(), row.Width, row.Height);

    auto& registry = BuildingManager::Instance();
    registry.SetBuildingPointer(*spriteRenderer);
    // The image is a child with its own offset, and the node's scale mirrors that offset: an image
    // at x 3 under a node scaled -1 in x lies at -3.
    const Vec3 imageOffset = spriteRenderer->GetNode().LocalPosition() * GetNode().LocalScale();
    // Done before the search below can turn isEnable true again, so the pointer marks the refused
    // spot while the building itself goes to the nearest free one.
    registry.UpdateBuildingPointer(!isEnable, position + imageOffset);
    if (isEnable)
        return position;

    const Cell* nearest = paths.GetBuildShortCell(BuildingData->Cell(), row.Width, row.Height);
    if (!nearest)
        return GetNode().LocalPosition();
    BuildingData->UpdatePosition(nearest, BuildingData->FlipX);
    isEnable = true;
    return BuildingData->Position;
}

void Building::MovePosition(Vec3 position) {
    // Read before BuilderEditMove changes the record, as this is the cell to fall back to when no
    // free place is found.
    const Cell* before = BuildingData->Cell();
    BuildingData->BuilderEditMove(position);
    UpdateData(BuildingData->Position, false);
    if (!isEnable) {
        BuildingData->UpdatePosition(before, BuildingData->FlipX);
        isEnable = true;
    }
}

void Building::SetBuildingModeCmd(BuildCommand cmd) {
    switch (cmd) {
    case BuildCommand::Build:
        return Confirm();
    case BuildCommand::Rotate:
        return Rotate();
    case BuildCommand::Cancel:
        // A copy from the storage has no place in the town to be put down on, so both Cancel and
        // Sell send it back instead.
        if (BuildingData->IsStoredCopy())
            return ReturnToStorage();
        return BuildingManager::Instance().EndBuildingMode(true, BuildingData);
    case BuildCommand::Sell:
        return BuildingData->IsStoredCopy() ? ReturnToStorage() : AskToSell();
    case BuildCommand::PutIn:
        return PutIn();
    }
}

void Building::Confirm() {
    auto& registry = BuildingManager::Instance();
    const BuilderState state = registry.BuilderTemplate.BuilderState;
    if (!isEnable || (state == BuilderState::Create && !CheckPrice()))
        return;
    // A purchase or a stored copy is new to the town and has to be sent to the server. A building
    // that already stood there is only put down, and its move waits in BuilderTemplate until edit
    // mode ends.
    if (state != BuilderState::Editor || BuildingData->IsStoredCopy())
        registry.EndBuildingMode(false, BuildingData);
    else
        registry.ReleaseBuildingMode(false, BuildingData);
}

bool Building::CheckPrice() const {
    const auto& registry = BuildingManager::Instance();
    // MinValue means that no end time is recorded for this kind yet; in that case the price is not
    // checked at all.
    const bool isFirstOfItsSkill = BuildingData->HasSpecialSkill() &&
                                   registry.GetSpecialDecoKindEndTime(BuildingData->DecoKind()) == DateTime::MinValue();
    // Only entries whose Idx equals BuyItIdx count. With entries 1 and 2 and BuyItIdx 2, only the
    // amount of entry 2 has to be at hand, and a list without a matching entry passes.
    return isFirstOfItsSkill || std::ranges::all_of(BuildingData->BaseData->BuyItemList, [&](const ItemData& price) {
               return price.Idx != registry.BuyItIdx ||
                      UserDataManager::Instance().CheckUserGoods(price.Goods(), price.Cnt);
           });
}

void Building::Rotate() {
    BuildingData->FlipX = !BuildingData->FlipX;
    UpdateData(BuildingData->Position, true);
}

void Building::ReturnToStorage() {
    auto& registry = BuildingManager::Instance();
    // The release destroys the building in hand, so the lines after it go through the registry and
    // the UI and touch no member.
    registry.ReleaseBuildingMode(true, BuildingData);
    // Placed tiles had joined the stored copy while it was in hand, so they are joined anew
    // without it.
    registry.RefreshDecoCourseCheck();
    // Read after the release, which can end the mode and reset the template.
    const bool isEditing = registry.BuilderTemplate.BuilderState == BuilderState::Editor;
    WorldUIManager::Instance().SetActiveUIBuildingEdit(isEditing, nullptr);
}

void Building::AskToSell() {
    const BuildingBaseData& row = *BuildingData->BaseData;
    if (row.ItemType == ItemType::Etc_Builds)
        return PopupNormal::Tell(Format(TextData::GetText(TextCategory::Market, 60), row.GetItemTypeName()));
    const std::string question = Format(TextData::GetText(TextCategory::Market, 27), row.GetItemTypeName(),
                                        row.SellPrice(), ItemData(GoodsType::Gold, 0).ItemName());
    auto onAnswer = WhileAlive([this](PopupResult result, const std::any&) { SellResultDel(result); });
    PopupNormal::Ask(question, onAnswer);
}

void Building::SellResultDel(PopupResult result) {
    if (result == PopupResult::Yes)
        SendRemoval(RemoveBuildType::Sell);
}

void Building::PutIn() {
    if (UserDataManager::Instance().check_StorageSameBuildCnt(BuildingData->ItemType, BuildingData->TableIdx, 1))
        SendRemoval(RemoveBuildType::PutIn);
    else
        TownMessages::TellStorageFull();
}

void Building::SendRemoval(RemoveBuildType kind) {
    // Captures the kind and the row by value and not the building, which may be gone when the
    // reply arrives.
    const auto onReply = [kind, row = BuildingData->BaseData](const Json& reply) {
        // The screen judges its offer to do the same to every copy while this one still counts.
        if (UIBuildEdit* screen = UIBuildEdit::Instance())
            kind == RemoveBuildType::Sell ? screen->set_AllSellBuild(row) : screen->set_PrePutinBuild(row);
        UserDataManager::Instance().RecvServerData(reply);
    };
    NetManager::Instance().RemoveBuild(*BuildingData, static_cast<int>(kind), onReply);
}

} // namespace game
