/*
 * Describes one level of the exchange, whose size and picture follow from the level instead of
 * having columns.
 */
#include "data/rows/ExchangeTableData.h"

#include "core/ResourceManager.h"
#include "data/rows/Columns.h"

namespace game {

ExchangeTableData::ExchangeTableData(JsonDecoder& row) : BuildingBaseData(ItemType::Etc_Builds) {
    EtcBuildingType = EtcBuildingType::Exchange;
    // Every level shares this index, so only Level tells the rows apart.
    Idx = static_cast<int>(EtcBuildingType);
    Level = row.To<int>();
    ExchangeValue = row.To<int>();
    BuyItemList = {ReadGoods(row, GoodsType::Dia)};
    // Levels up to 2 take 4 by 4 cells, higher ones 8 by 8. The picture also changes at level 3,
    // and again at 5.
    Width = Height = Level < 3 ? 4 : 8;
}

SpritePtr ExchangeTableData::GetResourceSprite() const {
    return ResourceManager::Instance().GetSprite(AtlasName::Build, Level <= 2   ? "6_2_1"
                                                                   : Level <= 4 ? "6_2_2"
                                                                                : "6_2_3");
}

} // namespace game
