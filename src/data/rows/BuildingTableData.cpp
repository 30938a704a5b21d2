/*
 * Describes a production building and adjusts it to the player's progress. The points on its build
 * tree node select a level row, which sets the limit on copies and the bonuses to time and yield.
 * These are looked up at every call, so new points take effect at once, while the fields keep the
 * table's plain values.
 */
#include "data/rows/BuildingTableData.h"

#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildTreeTableData.h"
#include "data/rows/Columns.h"
#include "town/BuildingData.h"

namespace game {

BuildingTableData::BuildingTableData(JsonDecoder& row) : BuildingBaseData(ItemType::Builds) {
    Idx = row.To<int>();
    Width = Height = ReadCells(row);
    BuyItemList = {ReadGoods(row, GoodsType::Dia), ReadGoods(row, GoodsType::Gold)};
    BuildingExp = row.To<int>();
    ProductExp = row.To<int>();
    ProductTime = ReadMinutes(row);
    NeedDevPoint = ReadGoods(row, GoodsType::DevExp);
    // Both entries are kept even if unused, because each takes two cells that the cursor must
    // pass.
    NeedProductItemList = {ReadItem(row, ItemType::Products), ReadItem(row, ItemType::Products)};
    ProductItem = ReadItem(row, ItemType::Products);
    DoublePrice = row.To<int>();
    ProductType = ProductTypeOf(Idx);
}

bool BuildingTableData::IsBuildCntMax(bool bStorage) const {
    return CountCopies(bStorage) >= GetBuildCntMax();
}

bool BuildingTableData::Constructionable() const {
    return TreePoints() > 0;
}

SpritePtr BuildingTableData::GetResourceSprite() const {
    return ResourceManager::Instance().GetSprite(AtlasName::Build, std::to_string(Idx));
}

std::int64_t BuildingTableData::SellPrice() const {
    // The sale price derives from the gold price alone; the diamond price plays no part.
    const auto gold = std::ranges::find(BuyItemList, GoodsType::Gold, &ItemData::Goods);
    if (gold == BuyItemList.end())
        return 0;
    // Multiplied before the integer division, which drops the fraction: 255 gold at 30 percent
    // gives 76.
    return gold->Cnt * TableDataManager::Instance().GetConstValue(ConstValueKind::BuildSellPer) / 100;
}

TimeSpan BuildingTableData::GetUserProductTime() const {
    const auto level = TreeLevel();
    if (!level || level->ProductTimePer <= 0)
        return ProductTime;
    // The bonus is a percentage taken off: 20 gives a factor of 0.8, so 10 minutes become 8.
    const float factor = (100 - level->ProductTimePer) / 100;
    return TimeSpan::FromSeconds(ProductTime.TotalSeconds() * factor);
}

std::int64_t BuildingTableData::GetUserProductCnt() const {
    const auto level = TreeLevel();
    if (!level || level->ProductCntPer <= 0)
        return ProductItem.Cnt;
    // Here the percentage is added: 25 turns a yield of 4 into 5.
    return ToInt((level->ProductCntPer + 100) / 100 * static_cast<float>(ProductItem.Cnt));
}

int BuildingTableData::GetUserProductCnt(const BuildingData& building) const {
    auto count = ProductItem.Cnt;
    for (const auto flag : {ProductionMethodKind::DoubleProduction, ProductionMethodKind::DoubleProductionToSkill}) {
        // The flags are tested separately, so a run with both yields four times the table's count.
        if (static_cast<int>(building.ProductionMethodKind) & static_cast<int>(flag))
            count *= 2;
    }
    return static_cast<int>(count);
}

bool BuildingTableData::CheckNeedItems() const {
    auto& player = UserDataManager::Instance();
    // Alerts are off, so a shortage here opens no popup and plays no sound.
    return player.CheckUserGoods(GoodsType::DevExp, NeedDevPoint.Cnt, false) &&
           std::ranges::all_of(NeedProductItemList, [&](const ItemData& need) {
               return need.Idx < 1 || player.CheckUserItem(need.Idx, need.Cnt, false);
           });
}

int BuildingTableData::GetBuildCntMax() const {
    const auto level = TreeLevel();
    // With no level row the limit is 0, so IsBuildCntMax holds even before the first copy.
    return level ? level->BuildCnt : 0;
}

std::int64_t BuildingTableData::TreePoints() const {
    return UserDataManager::Instance().GetUserBuildTree(ProductType, Idx)->Cnt;
}

RowPtr<BuildTreeLevelTableData> BuildingTableData::TreeLevel() const {
    return TableDataManager::Instance().GetBuildTreeLevelTableData(TreePoints());
}

BuildHelpTableData::BuildHelpTableData(JsonDecoder& row) {
    TableIdx = row.To<int>();
    HeartCnt = row.To<int>();
    HelpAddGold = row.To<int>();
}

BdBuyTmTableData::BdBuyTmTableData(JsonDecoder& row) {
    BuySTm = ReadTime(row);
    BuyETm = ReadTime(row);
}

bool BdBuyTmTableData::chk_buyTm() const {
    // Both ends are exclusive: at exactly BuySTm or BuyETm the window is closed.
    const DateTime now = TimeManager::Now();
    return BuySTm < now && now < BuyETm;
}

} // namespace game
