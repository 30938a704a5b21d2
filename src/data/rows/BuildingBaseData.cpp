/*
 * Holds the defaults that the kinds of building share: timer ends, sale totals, template names and
 * counts of copies. Derived rows plug in through virtual methods, so the shared code here works
 * with their own run time and price.
 */
#include "data/rows/BuildingBaseData.h"

#include "core/Define.h"
#include "core/TextData.h"
#include "town/BuildingManager.h"

namespace game {

DateTime BuildingBaseData::GetKindEndTime(TimeKind timeKind, DateTime kindStartTime) const {
    const bool runs = timeKind == TimeKind::InBuild || timeKind == TimeKind::InProgress;
    // RunTime is virtual, so a production building's timer includes the build tree's bonus.
    return runs ? kindStartTime + RunTime() : DateTime::MinValue();
}

std::string BuildingBaseData::GetItemTypeName() const {
    return TextData::GetItemTypeText(ItemType, Idx);
}

std::int64_t BuildingBaseData::SellPriceOf(std::int64_t copies) const {
    // Multiplied as real numbers, so that absurd prices and counts saturate instead of overflowing.
    return ToInt64(static_cast<double>(SellPrice()) * static_cast<double>(copies));
}

std::string BuildingBaseData::ResourceName() const {
    switch (ItemType) {
    case ItemType::Builds:
        return "BuildingObj";
    case ItemType::Decos:
        return "DecoObj";
    case ItemType::Etc_Builds:
        return "EtcObj";
    default:
        return std::to_string(Idx % Define::ItemTypeDigit);
    }
}

int BuildingBaseData::CountCopies(bool placedOnly) const {
    auto& buildings = BuildingManager::Instance();
    // With a limit of 3, two copies placed and one stored, buying is refused but the stored copy
    // can still be placed.
    return placedOnly ? buildings.GetBuildCnt(ItemType, Idx, LandKind::None) : buildings.GetBuildCntAll(ItemType, Idx);
}

} // namespace game
