#pragma once

#include "data/ItemType.h"
#include "data/rows/RowPtr.h"
#include "data/rows/ShipTableData.h"
#include "town/TimeKind.h"

namespace game {

/// How a voyage's pirate battle stands. `Setting`: the server has set it up, and it waits to be shown.
NAMED_ENUM(BattleResult, BeforeBattle, Setting, Win, Lose, Escape);
/// A luck option's grade, which is its index / 10.
NAMED_ENUM(ShipGrade, Normal, Magic, Rare, Unique, Max);
/// The values that a luck option raises.
NAMED_ENUM(ShipOptionPercentType, None, Speed, MaxLoad, RepairPer, Max);

class ShipData;
using ShipDataPtr = std::shared_ptr<ShipData>;
class ImmediateCompleteTableData;

/// What bringing a ship's timer to its end at once costs now: the price row for the time left, the next cheaper row,
/// which the price drops to once the time left is below it, and the price.
struct ImmediateCompleteQuote {
    RowPtr<ImmediateCompleteTableData> Row;
    RowPtr<ImmediateCompleteTableData> NextRow;
    std::int64_t Price = 0;
};

/// A ship of the fleet: at a dock (idle, being built, or away on a voyage), or in the ship storage. Built from the
/// server's records only; a record that arrives for a held ship replaces the object, so look a ship up again by `Idx`
/// after a reply.
class ShipData {
public:
    /// A placeholder for an empty or purchasable slot of a list.
    ShipData(int idx, bool inStorage) : bStorage(inStorage), Idx(idx) {}
    /// Reads a record of "user_ship_storages" when `inStorage`, else of "user_ships".
    ShipData(const Json& record, bool inStorage);
    virtual ~ShipData() = default;

    /// A record of table index 0 sets the index alone: that ship is gone.
    void RecvServerData(const Json& record);
    /// A stored ship's record, whose luck keys go to the fleet store.
    void RecvServerStorageData(const Json& record);
    /// A record with "TmKnd" 0 updates the start and the length, and leaves the end where it was.
    virtual void RefreshServerDbTime(const Json& record);
    /// The record itself, not a copy: a change made through it changes the record.
    virtual ShipData& Clone() { return *this; }

    /// The timer is over: a build is finished, or a voyage is back with its battle, if any, settled.
    bool TimeKindComplete() const;
    /// In the own town: the voyage has reached its battle point and the battle is not over.
    bool CheckBattle() const;
    /// Below half its durability.
    bool CheckNeedRepair() const;
    /// In hundredths; halved while it needs repair.
    int GetSpeed() const;
    float SpeedFloat() const { return static_cast<float>(GetSpeed()) / 100; }
    /// What the luck option adds to a value.
    int GetAddLukValue(ShipOptionPercentType type) const;

    // Names and colours.

    /// The player's name for it, else the luck option's name and the type's.
    std::string NotColorShipName() const;
    /// The name in its grade's colour; another player's ship (`bUserMode` false) shows the type's name alone.
    std::string GetPrefixShipName(bool dark, bool bUserMode) const;
    static std::string SetColor(std::string_view text, int lukIdx, bool dark);
    /// Six hex digits, without "#".
    static std::string GetPrefixShipColor(int lukIdx, bool dark);
    /// The grade's name, in its colour: the dark shade is for light grounds.
    std::string GetGradeName(bool dark) const;
    ShipGrade Grade() const { return static_cast<ShipGrade>(ShipLukIdx / 10); }

    // Luck options, upgrades and prices.

    int GetUpgradeLevel(ShipUpgradeOptionType type) const;
    int GetLukCnt(ShipUpgradeOptionType type) const;
    int GetUpgradeLevelTotal(ShipUpgradeOptionType type) const;
    /// In gold; 0 past the cap, which hides the price.
    int GetUpgradePrice(ShipUpgradeOptionType type) const;
    /// The value after the next upgrade, for its preview.
    float GetUpgradeValue(ShipUpgradeOptionType type) const;
    /// A full repair, paid in `Dia` or `Gold`; 0 when the type has no price in those goods.
    int GetRepairPrice(GoodsType goods) const;
    /// In gold.
    std::int64_t SellPrice() const;
    /// Nothing once the timer is over.
    ImmediateCompleteQuote GetImmediateCompleteQuote() const;
    /// The type's price rows, none when the tables lack them.
    std::vector<ItemData> PriceList() const;

    bool bStorage = false;
    /// Set by the creation popup, cleared when the ship screen closes.
    bool bNew = false;
    /// The server's index; of a docked ship also its berth, 1 to 10. Stored ships count apart.
    int Idx = 0;
    /// 0: the ship is gone.
    int TableIdx = 0;
    RowPtr<game::ShipTableData> ShipTableData;
    int ShipLukIdx = 0;
    RowPtr<game::ShipLukOptionTableData> ShipLukOptionTableData;
    game::TimeKind TimeKind = TimeKind::Wait;
    DateTime KindStartTime;
    DateTime KindEndTime;
    /// Seconds; 0 is no timer.
    double KindSecTime = 0;
    int TradePortIdx = 0;
    /// Where in the voyage, in percent, the pirates attack; 0 is no battle.
    float BattleTimePer = 0;
    game::BattleResult BattleResult = BattleResult::BeforeBattle;
    /// The price quote of the sale at `TradePortIdx`, in percent.
    float QuotedPer = 0;
    int TradePortItemNumber = 0;
    int Durability = 0;
    /// In hundredths.
    int Speed = 0;
    int MaxLoad = 0;
    int RepairPer = 0;
    int LukPer = 0;
    int SafeSail = 0;

private:
    void ReadRows(const Json& record);
    /// The values that docked and stored records share.
    void ReadValues(const Json& record);
    /// The first price in those goods, if any.
    const ItemData* FindPrice(const std::vector<ItemData>& prices, GoodsType goods) const;
};

} // namespace game
