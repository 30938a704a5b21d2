/*
 * Decodes one ship record into two tables and answers questions about them. Packed is the single
 * lookup behind the upgrade getters: it yields nothing when the upgrade table is absent or lacks
 * the type, and the getters turn that into 0. Level and lucky count are then split from the same
 * number by division and remainder.
 */
#include "ships/ShipLukOptionData.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"

namespace game {

ShipLukOptionData::ShipLukOptionData(const Json& record)
    : ShipIdx(JsonDecode::To<int>(JsonKey::SpIdx, record)),
      OptionPerDic(std::map<ShipOptionPercentType, int>{
          {ShipOptionPercentType::Speed, JsonDecode::To<int>(JsonKey::SpOpPer1, record)},
          {ShipOptionPercentType::MaxLoad, JsonDecode::To<int>(JsonKey::SpOpPer2, record)},
          {ShipOptionPercentType::RepairPer, JsonDecode::To<int>(JsonKey::SpOpPer3, record)},
      }),
      UpgradeOptionDic(std::map<ShipUpgradeOptionType, int>{
          {ShipUpgradeOptionType::Speed, JsonDecode::To<int>(JsonKey::SpUpLukCnt1, record)},
          {ShipUpgradeOptionType::MaxLoad, JsonDecode::To<int>(JsonKey::SpUpLukCnt2, record)},
          {ShipUpgradeOptionType::LukPer, JsonDecode::To<int>(JsonKey::SpUpLukCnt3, record)},
      }) {}

int ShipLukOptionData::GetOptionPer(ShipOptionPercentType type) const {
    return OptionPerDic ? ValueOr(*OptionPerDic, type, 0) : 0;
}

std::optional<int> ShipLukOptionData::Packed(ShipUpgradeOptionType type) const {
    if (!UpgradeOptionDic)
        return std::nullopt;
    const auto found = UpgradeOptionDic->find(type);
    return found == UpgradeOptionDic->end() ? std::nullopt : std::optional(found->second);
}

// The tens and above are the level: a packed 23 gives level 2 here, 3 from GetLukCnt and 5 from
// GetUpgradeLevelTotal.
int ShipLukOptionData::GetUpgradeLevel(ShipUpgradeOptionType type) const {
    return Packed(type).value_or(0) / 10;
}

int ShipLukOptionData::GetLukCnt(ShipUpgradeOptionType type) const {
    if (type == ShipUpgradeOptionType::Max)
        return GetLukCnt(ShipUpgradeOptionType::Speed) + GetLukCnt(ShipUpgradeOptionType::MaxLoad) +
               GetLukCnt(ShipUpgradeOptionType::LukPer);
    return Packed(type).value_or(0) % 10;
}

// The record constructor stores no `Max` entry, so `Max` gives 0 here, although GetLukCnt sums for
// it.
int ShipLukOptionData::GetUpgradeLevelTotal(ShipUpgradeOptionType type) const {
    return Packed(type) ? GetUpgradeLevel(type) + GetLukCnt(type) : 0;
}

} // namespace game
