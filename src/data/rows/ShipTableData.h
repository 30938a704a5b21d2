#pragma once

#include "data/ItemData.h"

#include <map>

namespace game {

class JsonDecoder;

/// The values that upgrades raise; also the kind of an upgrade command.
NAMED_ENUM(ShipUpgradeOptionType, None, Speed, MaxLoad, LukPer, Max);

/// A type of ship.
class ShipTableData {
public:
    explicit ShipTableData(JsonDecoder& row);

    SpritePtr GetShipSprite() const;
    std::string GetShipName() const;
    /// In gold; 0 for a ship that gold cannot buy.
    std::int64_t SellPrice() const;

    int Idx;
    int MaxLoad;
    /// In hundredths.
    int Speed;
    int Durability;
    int Rank;
    /// Its strength in battle.
    int BtlStVal;
};

/// One way to pay for a type of ship.
class ShipPriceTableData {
public:
    explicit ShipPriceTableData(JsonDecoder& row);

    int ShipTableIdx;
    ItemData BuyItem;
    int UnlockLevel;
    TimeSpan BuildTime;
    /// 1 when the shipyard lists it.
    int ShopFlg;
};

/// The factors of the price formula, for upgrading each option to one level.
class ShipUpgradeTableData {
public:
    explicit ShipUpgradeTableData(JsonDecoder& row);

    int Level;
    std::map<ShipUpgradeOptionType, int> LevelPriceValueDic;
};

/// The ranges of a ship's luck option.
class ShipLukOptionTableData {
public:
    explicit ShipLukOptionTableData(JsonDecoder& row);

    int OptionIdx;
    std::array<int, 3> OptionMinList;
    std::array<int, 3> OptionMaxList;
};

} // namespace game
