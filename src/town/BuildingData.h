#pragma once

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "data/rows/BuildingBaseData.h"
#include "town/Cell.h"

namespace game {

NAMED_ENUM(ProductionMethodKind, None, DoubleProduction, LuckySpin, All, DoubleProductionToSkill);

/// A building or decoration that stands in a town or waits in storage.
// TODO(town): only what others use is declared, and only the storage form is read.
class BuildingData {
public:
    explicit BuildingData(const Json& record) { UpdateServerData(record); }

    void UpdateServerData(const Json& record) {
        StorageIdx = JsonDecode::To<int>(JsonKey::StrgIdx, record);
        ItemType = JsonDecode::To<game::ItemType>(JsonKey::BdTp, record);
        TableIdx = JsonDecode::To<int>(JsonKey::BdTbIdx, record);
        StorageCnt = JsonDecode::To<int>(JsonKey::BdNum, record);
    }

    /// Where its footprint starts; none when that is off the shown land.
    std::shared_ptr<game::Cell> Cell() const { return std::make_shared<game::Cell>(CellLocation{XPos, YPos}); }

    int Key = 0;
    game::ItemType ItemType = game::ItemType::None;
    int Idx = 0;
    int TableIdx = 0;
    game::EtcBuildingType EtcBuildingType = game::EtcBuildingType::None;
    RowPtr<BuildingBaseData> BaseData;
    game::LandKind LandKind = game::LandKind::Tessara;
    bool FlipX = false;
    int XPos = 0;
    int YPos = 0;
    game::ProductionMethodKind ProductionMethodKind = game::ProductionMethodKind::None;
    int StorageIdx = 0;
    int StorageCnt = 0;
};

} // namespace game
