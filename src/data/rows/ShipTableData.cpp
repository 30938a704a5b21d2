/*
 * Reads ship types, their prices, upgrade factors and luck ranges in column order, and works out
 * what a ship sells for from the prices filed under its index.
 */
#include "data/rows/ShipTableData.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/Columns.h"

namespace game {

ShipTableData::ShipTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    MaxLoad = row.To<int>();
    Speed = row.To<int>();
    Durability = row.To<int>();
    Rank = row.To<int>();
    BtlStVal = row.To<int>();
}

SpritePtr ShipTableData::GetShipSprite() const {
    return ItemData(ItemType::Ships, Idx, 0).GetSprite();
}

std::string ShipTableData::GetShipName() const {
    return TextData::GetItemTypeText(ItemType::Ships, Idx);
}

std::int64_t ShipTableData::SellPrice() const {
    const auto& tables = TableDataManager::Instance();
    for (const auto& price : tables.GetShipPriceTableDataList(Idx)) {
        // The first gold price in table order counts. A price of 1500 with ShipSellPer at 50 gives
        // 1500 * 50 / 100 = 750.
        if (price->BuyItem.Goods() == GoodsType::Gold)
            return price->BuyItem.Cnt * tables.GetConstValue(ConstValueKind::ShipSellPer) / 100;
    }
    return 0;
}

ShipPriceTableData::ShipPriceTableData(JsonDecoder& row) {
    ShipTableIdx = row.To<int>();
    BuyItem = ReadItem(row, ItemType::UserGoods);
    UnlockLevel = row.To<int>();
    BuildTime = ReadMinutes(row);
    ShopFlg = row.To<int>();
}

ShipUpgradeTableData::ShipUpgradeTableData(JsonDecoder& row) {
    Level = row.To<int>();
    // The order of this list is the order of the columns; swapping two options would swap their
    // factors. The loader relies on Speed having an entry.
    for (const auto option :
         {ShipUpgradeOptionType::Speed, ShipUpgradeOptionType::MaxLoad, ShipUpgradeOptionType::LukPer})
        LevelPriceValueDic[option] = row.To<int>();
}

ShipLukOptionTableData::ShipLukOptionTableData(JsonDecoder& row) {
    OptionIdx = row.To<int>();
    ReadInts(row, OptionMinList);
    ReadInts(row, OptionMaxList);
}

} // namespace game
