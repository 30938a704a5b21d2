/*
 * Describes a decoration: its limits, its pictures and its timers. Unlike a production building,
 * it is unlocked by the player's level and sells at a price from its own column. Two automatic
 * kinds can share one end time across the town, which takes precedence over the timer of the
 * single copy.
 */
#include "data/rows/DecoTableData.h"

#include "core/ResourceManager.h"
#include "data/UserDataManager.h"
#include "data/rows/Columns.h"
#include "town/BuildingManager.h"

namespace game {

namespace {

/// A path has a picture for each way it can run; the first stands for it.
SpritePtr DecoSprite(int idx, bool isPath) {
    // Index 106 gives "106_1" as a path and "106" otherwise.
    return ResourceManager::Instance().GetSprite(AtlasName::Deco, Format(isPath ? "{0}_{1}" : "{0}", idx, 1));
}

} // namespace

DecoTableData::DecoTableData(JsonDecoder& row) : BuildingBaseData(ItemType::Decos) {
    Idx = row.To<int>();
    Width = Height = ReadCells(row);
    // The row itself names the goods to pay with, so this price takes two cells, not one.
    BuyItemList = {ReadItem(row, ItemType::UserGoods)};
    UnlockLevel = row.To<int>();
    BuildingExp = row.To<int>();
    ProductTime = ReadMinutes(row);
    DecoValue = row.To<float>();
    SellItem = ReadGoods(row, GoodsType::Gold);
    DecoKind = row.To<game::DecoKind>();
    BuildCnt = row.To<int>();
    bAni = ReadFlag(row);
}

SpritePtr DecoTableData::IconOf(int idx) {
    // Only an index is at hand here, not a row with its DecoKind, so the paths are listed by
    // number.
    constexpr std::array paths{106, 107, 1901};
    return DecoSprite(idx, std::ranges::count(paths, idx) > 0);
}

DateTime DecoTableData::GetKindEndTime(TimeKind timeKind, DateTime kindStartTime) const {
    if (DecoKind != DecoKind::AutomaticProduction && DecoKind != DecoKind::AutomaticHarvesting)
        return BuildingBaseData::GetKindEndTime(timeKind, kindStartTime);
    const DateTime townWide = BuildingManager::Instance().GetSpecialDecoKindEndTime(DecoKind);
    // Without a shared end time, the copy's own start counts, whatever timeKind is.
    return townWide != DateTime::MinValue() ? townWide : kindStartTime + ProductTime;
}

bool DecoTableData::IsBuildCntMax(bool bStorage) const {
    // The limit is tested first, so an unlimited decoration is never counted.
    return BuildCnt > 0 && CountCopies(bStorage) >= BuildCnt;
}

bool DecoTableData::Constructionable() const {
    // The player's level is kept as the count of a kind of goods.
    return UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt >= UnlockLevel;
}

SpritePtr DecoTableData::GetResourceSprite() const {
    return DecoSprite(Idx, DecoKind == DecoKind::DevPointProductionUp);
}

} // namespace game
