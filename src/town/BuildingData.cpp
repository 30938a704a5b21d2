/*
 * Turns server records and local edits into the state of one building: its identity, table row,
 * start cell, world position and timer. A record takes one of two paths: the stored form stops
 * after its row and count, while the placed form runs through ReadIdentity, ReadRow and
 * UpdateServerDBTime, each of which relies on fields set before it. The world position is never
 * read from a record; UpdatePosition derives it from the start cell and the row's size.
 */
#include "town/BuildingData.h"

#include "core/Define.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/ExchangeTableData.h"
#include "data/rows/StorageTableData.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"

namespace game {

// The row must not be null. ItemType and TableIdx are declared before BaseData, so they are read
// from the row before it is moved away.
BuildingData::BuildingData(game::LandKind landKind, RowPtr<BuildingBaseData> row, const game::Cell* start, bool flipX)
    : ItemType(row->ItemType), TableIdx(row->ItemType == ItemType::Etc_Builds ? row->Level : row->Idx),
      BaseData(std::move(row)), LandKind(landKind) {
    UpdatePosition(start, flipX);
}

void BuildingData::UpdateServerData(const Json& record) {
    StorageIdx = JsonDecode::To<int>(JsonKey::StrgIdx, record);
    if (record.Find(JsonKey::StrgIdx)) {
        ItemType = JsonDecode::To<game::ItemType>(JsonKey::BdTp, record);
        TableIdx = JsonDecode::To<int>(JsonKey::BdTbIdx, record);
        StorageCnt = JsonDecode::To<int>(JsonKey::BdNum, record);
        BaseData = TableIdx > 0 ? TableDataManager::Instance().GetBuildingBaseData(ItemType, TableIdx) : nullptr;
        // Key and Idx stay untouched on this path, so a freshly built entry keeps Idx 0 and
        // BuildingManager::ApplyRecord passes over it.
        return;
    }

    ReadIdentity(record);
    // A building that is gone has its Key by now, which is all that RemoveBuilding needs.
    if (TableIdx == 0)
        return;
    ReadRow(record);
    FlipX = JsonDecode::To<int>(JsonKey::Course, record) == 1;
    XPos = LimitCells(JsonDecode::To<int>(JsonKey::XPos, record));
    YPos = LimitCells(JsonDecode::To<int>(JsonKey::YPos, record));
    TimeKind = JsonDecode::To<game::TimeKind>(JsonKey::TmKnd, record);
    LandKind =
        record.Find(JsonKey::LandKnd) ? JsonDecode::To<game::LandKind>(JsonKey::LandKnd, record) : LandKind::Tessara;
    // Needs the row from ReadRow: both the derived end time and the check for a special skill go
    // through BaseData.
    UpdateServerDBTime(record);
    ProductionMethodKind = JsonDecode::To<game::ProductionMethodKind>(JsonKey::MthdIdx, record);
    RltCnt = JsonDecode::To<int>(JsonKey::RltCnt, record);
    HelpFriendUserID = JsonDecode::To<int>(JsonKey::HelpFrdUserID, record);
}

void BuildingData::ReadIdentity(const Json& record) {
    // The first of the three index keys found decides the kind. Without any of them the old
    // identity stays, and Key is worked out from it again.
    if (record.Find(JsonKey::PrdcIdx)) {
        ItemType = ItemType::Builds;
        Idx = JsonDecode::To<int>(JsonKey::PrdcIdx, record);
        TableIdx = JsonDecode::To<int>(JsonKey::PrdcTbIdx, record);
    } else if (record.Find(JsonKey::DcIdx)) {
        ItemType = ItemType::Decos;
        Idx = JsonDecode::To<int>(JsonKey::DcIdx, record);
        TableIdx = JsonDecode::To<int>(JsonKey::DcTbIdx, record);
    } else if (record.Find(JsonKey::EtcBdIdx)) {
        ItemType = ItemType::Etc_Builds;
        Idx = JsonDecode::To<int>(JsonKey::EtcBdIdx, record);
        EtcBuildingType = static_cast<game::EtcBuildingType>(Idx);
        // For this kind the index is also the building type. A value at or past Max gets table
        // index 0 and is handled like a building that is gone.
        TableIdx = EtcBuildingType < EtcBuildingType::Max ? Idx : 0;
    }
    Key = BuildingManager::GetBuildingKey(ItemType, Idx);
}

void BuildingData::ReadRow(const Json& record) {
    const auto& tables = TableDataManager::Instance();
    if (ItemType != ItemType::Etc_Builds) {
        BaseData = tables.GetBuildingBaseData(ItemType, TableIdx);
    } else if (record.Find(JsonKey::BdLv)) {
        // These rows go by level, not by TableIdx. A record without a level leaves Level and
        // BaseData as they were.
        Level = JsonDecode::To<int>(JsonKey::BdLv, record);
        if (EtcBuildingType == EtcBuildingType::Exchange)
            BaseData = tables.GetExchangeTableData(Level);
        else if (EtcBuildingType == EtcBuildingType::Storage)
            BaseData = tables.GetStorageTableData(Level);
    }
}

void BuildingData::UpdateServerDBTime(const Json& record) {
    const bool hasKind = record.Find(JsonKey::TmKnd);
    if (hasKind)
        TimeKind = JsonDecode::To<game::TimeKind>(JsonKey::TmKnd, record);
    if (record.Find(JsonKey::ChkSTm)) {
        KindStartTime = JsonDecode::ToTime(JsonKey::ChkSTm, record);
        if (hasKind && TimeKind != TimeKind::Wait)
            ResetServerDBTime();
    }
    // Runs last, so that an end time sent by the server replaces the derived one; failing that, a
    // special decoration takes the end time kept for its kind.
    if (record.Find(JsonKey::ChkETm))
        KindEndTime = JsonDecode::ToTime(JsonKey::ChkETm, record);
    else if (HasSpecialSkill())
        KindEndTime = BuildingManager::Instance().GetSpecialDecoKindEndTime(DecoKind());
}

void BuildingData::ResetServerDBTime() {
    if (BaseData)
        KindEndTime = BaseData->GetKindEndTime(TimeKind, KindStartTime);
}

Cell* BuildingData::Cell() const {
    return GridManager::Instance().GetCell(XPos, YPos);
}

void BuildingData::UpdatePosition() {
    const game::Cell* start = Cell();
    if (!start || !BaseData)
        return;
    const Vec2 size = Define::CellSize;
    Position = start->Position() + GridManager::GetGridVector(BaseData->Width, BaseData->Height, size.x, size.y) / 2.0f;
}

void BuildingData::UpdatePosition(const game::Cell* start, bool flipX) {
    FlipX = flipX;
    if (!start)
        return;
    XPos = start->CellLocation.x;
    YPos = start->CellLocation.y;
    // XPos and YPos have to be set first, because this overload finds the start cell through them.
    UpdatePosition();
}

void BuildingData::BuilderEditMove(Vec3 position) {
    UpdatePosition(GridManager::Instance().GetCellByLocation(CellLocation(position), true), FlipX);
}

void BuildingData::UpdateLocalTimeKind() {
    // A decoration already in progress starts over from now, whereas a building in progress keeps
    // its timer. InBuild is left alone for both.
    const bool startsOver = TimeKind == TimeKind::InProgress && ItemType == ItemType::Decos;
    if (TimeKind != TimeKind::Wait && !startsOver)
        return;
    TimeKind = TimeKind::InProgress;
    KindStartTime = TimeManager::Now();
    ResetServerDBTime();
}

void BuildingData::ImmediateCompleteProduction() {
    KindEndTime = TimeManager::Now();
}

bool BuildingData::HasProductionMethod(game::ProductionMethodKind flag) const {
    // The whole flag must be present: DoubleProduction (1) does not satisfy All (3), since 1 & 3
    // is 1, but All satisfies DoubleProduction. None (0) is met by every value.
    return (static_cast<int>(ProductionMethodKind) & static_cast<int>(flag)) == static_cast<int>(flag);
}

bool BuildingData::TimeKindComplete() const {
    return KindEndTime < TimeManager::Now();
}

std::int64_t BuildingData::GetUserProductCnt() const {
    const auto row = BaseData.As<BuildingTableData>();
    return row ? row->GetUserProductCnt(*this) : 0;
}

bool BuildingData::chk_HelpBuildState() const {
    return HelpFriendUserID > 0 && (TimeKind == TimeKind::InBuild || TimeKind == TimeKind::InProgress);
}

DecoKind BuildingData::DecoKind() const {
    const bool isDeco = BaseData && BaseData->ItemType == ItemType::Decos;
    // The cast relies on a row with ItemType Decos being a DecoTableData, so the kind is checked
    // first.
    return isDeco ? static_cast<const DecoTableData&>(*BaseData).DecoKind : DecoKind::None;
}

bool BuildingData::HasSpecialSkill() const {
    return DecoKind() == DecoKind::AutomaticProduction || DecoKind() == DecoKind::AutomaticHarvesting;
}

} // namespace game
