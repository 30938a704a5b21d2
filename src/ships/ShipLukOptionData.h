#pragma once

#include "ships/ShipData.h"

#include <map>
#include <optional>

namespace game {

/// A ship's rolled luck bonuses, and its upgrade steps: each packed as level x 10 + lucky bonuses.
class ShipLukOptionData {
public:
    /// None of either: every question answers 0.
    explicit ShipLukOptionData(int idx) : ShipIdx(idx) {}
    /// A record of "user_ship_upgrades" or "user_ship_storages".
    explicit ShipLukOptionData(const Json& record);

    int GetOptionPer(ShipOptionPercentType type) const;
    int GetUpgradeLevel(ShipUpgradeOptionType type) const;
    /// With `Max`, the sum over the three upgradable values.
    int GetLukCnt(ShipUpgradeOptionType type) const;
    /// The level shown: upgrades and lucky bonuses together.
    int GetUpgradeLevelTotal(ShipUpgradeOptionType type) const;

    int ShipIdx = 0;
    std::optional<std::map<ShipOptionPercentType, int>> OptionPerDic;
    std::optional<std::map<ShipUpgradeOptionType, int>> UpgradeOptionDic;

private:
    std::optional<int> Packed(ShipUpgradeOptionType type) const;
};

using ShipLukOptionDataPtr = std::shared_ptr<ShipLukOptionData>;

} // namespace game
