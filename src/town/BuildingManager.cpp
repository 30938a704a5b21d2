// The registry: records, objects and lookups. Edit mode and the decorations have files of their own in buildings/.

#include "town/BuildingManager.h"

#include "base/Log.h"
#include "core/Define.h"
#include "core/Main.h"
#include "core/ResourceManager.h"
#include "data/UserDataManager.h"
#include "quests/LuckyDraw.h"
#include "ships/Shipyard.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "town/overlays/UIBuildingHelpNotice.h"

#include <ranges>

namespace game {

REGISTER_COMPONENT(BuildingManager);

namespace {

/// From the back of the picture to its front.
bool CompareBuildingData(const BuildingDataPtr& a, const BuildingDataPtr& b) {
    // Sorts by y minus x, then by x, both descending: a start at (0, 5) comes before (3, 5), as 5
    // exceeds 2, and (4, 6) comes before (1, 3), where both differences are 2.
    return std::pair(a->YPos - a->XPos, a->XPos) > std::pair(b->YPos - b->XPos, b->XPos);
}

bool IsOfRow(const BuildingData& record, ItemType itemType, int tableIdx) {
    return record.ItemType == itemType && record.TableIdx == tableIdx;
}

// Leaves out timers, counts and helpers, so UpdateRecord does not touch the object or the cells
// when a reply changes only those.
bool LooksTheSame(const BuildingData& a, const BuildingData& b) {
    return a.BaseData == b.BaseData && a.LandKind == b.LandKind && a.XPos == b.XPos && a.YPos == b.YPos &&
           a.FlipX == b.FlipX;
}

} // namespace

void BuildingManager::Init() {
    Singleton::Init();
    bGroundMode = false;
    bRunDecoAutoGet = false;
    RefreshEtcBuild();
    // Has to come before spawning: Spawn refuses a key that BuildingDic still holds.
    DestroyObjects();
    for (UIBuildingHelpNotice* marker : std::exchange(buildingHelpList, {})) {
        if (marker)
            marker->GetNode().Destroy();
    }

    RefreshDecoCourseCheck();
    // At home the objects get a drawing order and help markers, and the edit template is reset. A
    // visited town is spawned straight from its records.
    if (UserDataManager::Instance().UserMode) {
        SpawnOwnTown();
        BuilderTemplate = {};
    } else {
        for (const auto& [key, record] : TownRecords())
            Spawn(record);
    }
}

void BuildingManager::Release() {
    Singleton::Release();
    DestroyObjects();
    buildingDataDic.clear();
    decoKindEndTimeDic.clear();
    BuilderTemplate = {};
    isPlacing_ = false;
}

void BuildingManager::DestroyObjects() {
    // A new placement has no key yet to be listed under in BuildingDic, so the selection is
    // destroyed on its own.
    DestroyObject(SelectBuilding);
    // From the back, so that the remaining nodes need not move up each time.
    const auto objects = std::exchange(BuildingDic, {});
    for (const auto& [key, building] : objects.values_container() | std::views::reverse)
        DestroyObject(building);
}

// Leaves BuildingDic alone, so a caller that removes a single building has to erase its key as
// well. The edit panel is closed while the building still exists.
void BuildingManager::DestroyObject(Building* building) {
    if (!building)
        return;
    if (building->IsLifted())
        WorldUIManager::Instance().SetActiveUIBuildingEdit(false, nullptr);
    building->ReleaseEditMode(true);
    building->GetNode().Destroy();
}

const BuildingManager::Records& BuildingManager::TownRecords() const {
    const auto& user = UserDataManager::Instance();
    return !user.UserMode && user.OtherUserData ? user.OtherUserData->BuildingDataDic : buildingDataDic;
}

bool BuildingManager::CanStandHere(const BuildingData& record) {
    // The land is compared first because Cell looks up coordinates in the grid on show, where
    // those of the other land would hit an unrelated cell.
    return record.LandKind == GridManager::Instance().SelectLandKind && record.BaseData && record.Cell();
}

void BuildingManager::SpawnOwnTown() {
    RecordList records;
    for (const auto& [key, record] : buildingDataDic)
        records.push_back(record);
    std::ranges::stable_sort(records, CompareBuildingData);
    // The place in the drawing order counts the buildings of the other land too.
    for (int order = 0; const BuildingDataPtr& record : records) {
        if (Building* building = Spawn(record)) {
            building->set_BuildingNotiSibling(order);
            if (record->chk_HelpBuildState())
                AddHelpNotice(*building);
        }
        // Advances for records without an object as well: of three records whose second is on the
        // other land, the objects get 0 and 2.
        ++order;
    }
}

Building* BuildingManager::Spawn(const BuildingDataPtr& record) {
    if (!CanStandHere(*record))
        return nullptr;
    // Marked before the object is made, so the cells count as built even when the template is
    // missing.
    MarkFootprint(*record, CellState::Build);
    if (GetBuilding(record->Key)) {
        const bool isHome = UserDataManager::Instance().UserMode;
        Log::Error(Format("{0}BuildingDic Alreay Has key:{1}", isHome ? "" : "UserMode false ", record->Key));
        return nullptr;
    }
    Building* building = MakeBuilding(*record->BaseData, record->Position);
    if (building) {
        building->SetBuildingData(record, false);
        BuildingDic[record->Key] = building;
        building->UpdateActiveState();
    }
    return building;
}

Building* BuildingManager::MakeBuilding(const BuildingBaseData& row, Vec3 position) {
    const auto load = [&](std::string_view name) {
        return ResourceManager::Instance().LoadPrefabs(PrefabsType::Object, buildingTr, name, EnumName(row.ItemType));
    };
    // An animated row first tries a template named after its index, and falls back to the one for
    // ResourceName.
    Node* node = row.bAni ? load(std::to_string(row.Idx)) : nullptr;
    if (!node)
        node = load(row.ResourceName());
    if (!node)
        return nullptr;
    node->SetPosition(position);
    Building* building = node->Get<Building>();
    return building ? building : &node->Add<Building>();
}

void BuildingManager::AddHelpNotice(Building& building) {
    if (UIBuildingHelpNotice* marker = WorldUIManager::Instance().MakeUIBuildingHelpNotice()) {
        marker->SetHelpUserIcon(&building);
        marker->set_NoticeScale(Main::Instance().resetIconScale());
        buildingHelpList.emplace_back(marker);
    }
}

int BuildingManager::GetBuildingKey(ItemType itemType, int buildingIdx) {
    // An index that would run into the next kind's keys gets one from a far wider range.
    const int room = itemType == ItemType::Decos ? 3 * Define::ItemTypeDigit : Define::ItemTypeDigit;
    // Decorations have three times the room: an index of twice ItemTypeDigit keeps the small
    // factor for Decos but gets BuildingKeyDigit for Builds. ReadIdentity and GetBuilding both
    // take their keys from here, so a change to the formula reaches records and lookups alike.
    const double digit = buildingIdx <= room ? Define::ItemTypeDigit : Define::BuildingKeyDigit;
    return ToInt(buildingIdx + static_cast<int>(itemType) * digit);
}

void BuildingManager::RecvServerData(ItemType /*itemType*/, const Json& section) {
    bool footprintsChanged = false;
    // The |= does not short-circuit, so the remaining records are still applied after one has
    // reported a change.
    for (const auto& [key, record] : section.Members())
        footprintsChanged |= ApplyRecord(record);
    // Waits for the whole section: one building may move onto cells that another leaves, and
    // clearing them record by record could wipe a footprint just marked.
    if (footprintsChanged)
        UpdateBuildingCellState();
}

// Parses into a fresh object first to learn the key and table index; a known record is then
// updated in place. Only that case can return true, since a removal frees its own cells and a
// record added here gets no object.
bool BuildingManager::ApplyRecord(const Json& record) {
    auto incoming = std::make_shared<BuildingData>(record);
    if (incoming->Idx <= 0)
        return false;
    if (incoming->TableIdx == 0) {
        RemoveBuilding(incoming->Key);
    } else if (const BuildingDataPtr known = ValueOr(buildingDataDic, incoming->Key)) {
        return UpdateRecord(known, record);
    } else {
        // The first new record of the awaited row is read into the object held in confirming_, so
        // whoever shares that placement sees its index and key. The exchange clears confirming_,
        // so a second record of the same row becomes a separate building.
        if (confirming_ && IsOfRow(*incoming, confirming_->ItemType, confirming_->TableIdx)) {
            incoming = std::exchange(confirming_, nullptr);
            incoming->UpdateServerData(record);
        }
        buildingDataDic.emplace(incoming->Key, incoming);
    }
    return false;
}

bool BuildingManager::UpdateRecord(const BuildingDataPtr& known, const Json& record) {
    // A copy by value, because the update below writes into the shared record itself.
    const BuildingData before = *known;
    known->UpdateServerData(record);
    // The server hears of moves only when edit mode ends; until then it still reports the old place.
    if (BuilderTemplate.BuilderDatas.contains(known->Key))
        known->UpdatePosition(before.Cell(), before.FlipX);

    Building* building = GetBuilding(known->Key);
    if (!building || building->BuildingData != known || LooksTheSame(before, *known))
        return false;
    // A record that now belongs to the other land, has no row or starts outside the grid loses its
    // object but stays registered.
    if (CanStandHere(*known)) {
        building->SetBuildingData(known, bGroundMode);
    } else {
        DestroyObject(building);
        BuildingDic.erase(known->Key);
    }
    return true;
}

void BuildingManager::RemoveBuilding(int key) {
    const BuildingDataPtr record = ValueOr(buildingDataDic, key);
    if (!record)
        return;
    // On a visit the same key may name one of the host's buildings.
    if (Building* building = GetBuilding(key); building && building->BuildingData == record) {
        // ApplyRecord does not report a removal as a change, so the cells are freed here, while
        // the record still tells where they are.
        MarkFootprint(*record, CellState::Empty);
        DestroyObject(building);
        BuildingDic.erase(key);
    }
    buildingDataDic.erase(key);
    BuilderTemplate.RemoveBuildingData(key);
}

Building* BuildingManager::GetBuilding(ItemType itemType, int buildingIdx) const {
    return GetBuilding(GetBuildingKey(itemType, buildingIdx));
}

Building* BuildingManager::GetBuilding(int key) const {
    return ValueOr(BuildingDic, key);
}

Building* BuildingManager::FindBuilding(ItemType itemType, int tableIdx) const {
    for (const auto& [key, building] : BuildingDic) {
        if (IsOfRow(*building->BuildingData, itemType, tableIdx))
            return building;
    }
    return nullptr;
}

BuildingManager::RecordList BuildingManager::CopiesOf(ItemType itemType, int tableIdx, LandKind landKind) const {
    RecordList copies;
    // Goes through the player's own records even during a visit, and includes those without an
    // object.
    for (const auto& [key, record] : buildingDataDic) {
        if (IsOfRow(*record, itemType, tableIdx) && (landKind == LandKind::None || record->LandKind == landKind))
            copies.push_back(record);
    }
    return copies;
}

int BuildingManager::GetBuildCnt(ItemType itemType, int tableIdx, LandKind landKind) const {
    return static_cast<int>(CopiesOf(itemType, tableIdx, landKind).size());
}

int BuildingManager::GetBuildCntAll(ItemType itemType, int tableIdx) const {
    const double stored = UserDataManager::Instance().get_UserStorageCnt(itemType, tableIdx);
    return ToInt(GetBuildCnt(itemType, tableIdx) + stored);
}

BuildingDataPtr BuildingManager::get_BuildingData(ItemType itemType, int tableID, LandKind landKind) const {
    const RecordList copies = CopiesOf(itemType, tableID, LandKind::None);
    if (copies.empty())
        return nullptr;
    // Falls back to the last copy found when none stands on that land, so null means that the
    // player has no record of that row on either land.
    const auto onThatLand = std::ranges::find(copies, landKind, &BuildingData::LandKind);
    return onThatLand != copies.end() ? *onThatLand : copies.back();
}

void BuildingManager::UpdateActiveState() {
    for (const auto& [key, building] : BuildingDic)
        building->UpdateActiveState();
}

void BuildingManager::MarkFootprint(const BuildingData& record, CellState state) {
    if (CanStandHere(record))
        GridManager::Instance().UpdateCellState(record.Cell(), record.BaseData->Width, record.BaseData->Height, state);
}

void BuildingManager::UpdateBuildingCellState() {
    auto& grid = GridManager::Instance();
    // Everything is cleared first, so the former cells of buildings that moved do not stay built.
    grid.UpdateCellState(grid.GetCell(0), grid.CellWidth, grid.CellHeight, CellState::Empty);
    for (const auto& [key, record] : TownRecords()) {
        // The lifted building's own cells stay empty, so it does not block itself. IsLifted is
        // asked only when the record is the selected one.
        if (!IsSelected(record) || !SelectBuilding->IsLifted())
            MarkFootprint(*record, CellState::Build);
    }
    // Depths follow the size of the land, which may have grown.
    for (const auto& [key, building] : BuildingDic)
        building->UpdateData(building->BuildingData->Position, true);
    RefreshEtcBuild();
}

void BuildingManager::ResetServerDBTime() {
    // Each end is derived from the stored start, not from the former end, so repeated calls do not
    // add up.
    for (const auto& [key, record] : buildingDataDic)
        record->ResetServerDBTime();
}

void BuildingManager::RefreshEtcBuild() {
    if (!buildingTr)
        return;
    auto& resources = ResourceManager::Instance();
    // Loaded only while there is none; later calls just refresh the data of the existing object.
    if (!luckyDraw)
        luckyDraw = resources.LoadPrefabs<LuckyDraw>(PrefabsType::Object, buildingTr, "Etc_Builds");
    luckyDraw->SetData();
    if (!Shipyard)
        Shipyard = resources.LoadPrefabs<game::Shipyard>(PrefabsType::Object, buildingTr, "Ship");
    Shipyard->SetData();
}

void BuildingManager::set_ShowGround(bool show) {
    // Kept for UpdateRecord, which hands it to the objects it refreshes later.
    bGroundMode = show;
    for (const auto& [key, building] : BuildingDic)
        building->set_ActiveImg(show, !show);
    // Comes after the loop, which would otherwise hide the picture of a selected building that is
    // listed too; the selection keeps its picture even while footprints are shown.
    if (SelectBuilding)
        SelectBuilding->set_ActiveImg(show, true);
}

void BuildingManager::set_NotiIconScale(Vec3 scale) {
    for (const auto& [key, building] : BuildingDic)
        building->set_NoticeScale(scale);
    for (UIBuildingHelpNotice* marker : buildingHelpList) {
        if (marker)
            marker->set_NoticeScale(scale);
    }
    if (Shipyard)
        Shipyard->set_IconScale(scale);
}

void BuildingManager::SetActiveFriendHelp(bool active) {
    // Entries may outlast their markers, so each handle is checked before use.
    for (UIBuildingHelpNotice* marker : buildingHelpList) {
        if (marker)
            marker->GetNode().SetActive(active);
    }
}

} // namespace game
