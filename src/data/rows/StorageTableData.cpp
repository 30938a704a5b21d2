/*
 * Reads one level of the storage building and derives its size and sprite from the level.
 */
#include "data/rows/StorageTableData.h"

#include "core/ResourceManager.h"
#include "data/rows/Columns.h"

namespace game {

StorageTableData::StorageTableData(JsonDecoder& row) : BuildingBaseData(ItemType::Etc_Builds) {
    EtcBuildingType = EtcBuildingType::Storage;
    // The index is the same for all levels; Level tells the rows apart.
    Idx = static_cast<int>(EtcBuildingType);
    Level = row.To<int>();
    StorageValue = row.To<int>();
    BuyItemList = {ReadGoods(row, GoodsType::Gold)};
    // Level 6 still covers 4 by 4 cells, level 7 covers 5 by 5, the same step at which the sprite
    // becomes "save3".
    Width = Height = Level < 7 ? 4 : 5;
}

SpritePtr StorageTableData::GetResourceSprite() const {
    return ResourceManager::Instance().GetSprite(AtlasName::Build, Level <= 3   ? "save1"
                                                                   : Level <= 6 ? "save2"
                                                                                : "save3");
}

} // namespace game
