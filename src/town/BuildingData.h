#pragma once

#include "data/rows/DecoTableData.h"
#include "town/Cell.h"

namespace game {

/// A bit set: how the current run was improved.
NAMED_ENUM(ProductionMethodKind, None = 0, DoubleProduction = 1, LuckySpin = 2, All = 3, DoubleProductionToSkill = 4);

class BuildingData;
using BuildingDataPtr = std::shared_ptr<BuildingData>;

/// A building or decoration that stands on a land, or an entry of the copies that are kept in storage.
class BuildingData {
public:
    BuildingData() = default;
    /// A new placement; it has no index and no key until the server confirms it.
    BuildingData(game::LandKind landKind, RowPtr<BuildingBaseData> row, const game::Cell* start, bool flipX);
    explicit BuildingData(const Json& record) { UpdateServerData(record); }

    /// Reads a record of the placed or of the stored form. Table index 0 says that the building is gone.
    void UpdateServerData(const Json& record);
    void UpdateServerDBTime(const Json& record);
    /// Derives the timer's end from its start again.
    void ResetServerDBTime();

    /// The start cell in the grid of the land on show; null when it lies outside.
    game::Cell* Cell() const;
    void UpdatePosition();
    void UpdatePosition(const game::Cell* start, bool flipX);
    /// Moves the start cell to the cell under a point of the world, or to the nearest one of the border.
    void BuilderEditMove(Vec3 position);

    /// Starts a run ahead of the server's word.
    void UpdateLocalTimeKind();
    void ImmediateCompleteProduction();
    void UpdateProductionMethod(game::ProductionMethodKind method) { ProductionMethodKind = method; }
    bool HasProductionMethod(game::ProductionMethodKind flag) const;
    bool TimeKindComplete() const;
    /// Whether a run is over and waits to be collected.
    bool IsFinished() const { return TimeKind == TimeKind::InProgress && TimeKindComplete(); }
    /// The yield of one harvest.
    std::int64_t GetUserProductCnt() const;
    /// Whether a friend's help runs on it.
    bool chk_HelpBuildState() const;

    /// `None` for anything but a decoration.
    game::DecoKind DecoKind() const;
    bool IsPathTile() const { return DecoKind() == DecoKind::DevPointProductionUp; }
    bool HasSpecialSkill() const;
    bool IsStoredCopy() const { return StorageIdx > 0; }

    int Key = 0;
    game::ItemType ItemType = ItemType::None;
    /// The server's index of this building.
    int Idx = 0;
    int TableIdx = 0;
    game::EtcBuildingType EtcBuildingType = EtcBuildingType::None;
    /// None when the tables lack its row.
    RowPtr<BuildingBaseData> BaseData;
    game::LandKind LandKind = LandKind::None;
    bool FlipX = false;
    /// The footprint's lowest coordinates.
    int XPos = 0;
    int YPos = 0;
    game::TimeKind TimeKind = TimeKind::Wait;
    DateTime KindStartTime;
    DateTime KindEndTime;
    game::ProductionMethodKind ProductionMethodKind = ProductionMethodKind::None;
    int RltCnt = 0;
    /// Of the storage building and the exchange.
    int Level = 0;
    /// The footprint's centre in the world.
    Vec3 Position{0};
    /// Which neighbours a path tile joins; see `PathTiles`.
    int CourseIdx = 0;
    int HelpFriendUserID = 0;
    /// Above 0 for an entry of the storage, and for a copy on its way out of it.
    int StorageIdx = 0;
    int StorageCnt = 0;

private:
    void ReadIdentity(const Json& record);
    void ReadRow(const Json& record);
};

} // namespace game
