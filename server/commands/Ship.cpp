// The fleet: docks, the shipyard, luck and upgrades, repairs, names, cargo and the ship storage.
#include "server/commands/Fleet.h"
#include "server/commands/Nickname.h"
#include "server/commands/Voyage.h"
#include "server/frame/Commands.h"
#include "server/town/Layout.h"
#include "server/town/Production.h"

#include "base/Numbers.h"

#include <cmath>
#include <optional>

namespace server {
namespace {

NAMED_ENUM(SetShipKnd, Keeping = 1, Take);
// The values, less one, index ShipLuck::Steps, and the names are also column names of
// Ship_Upgrade. Renaming or renumbering one breaks ShipUpgrade.
NAMED_ENUM(UpgradeKind, Speed = 1, MaxLoad, LukPer);

// Caps both the docks that can be bought and the berth numbers that are searched.
constexpr int PortOpenSlotMax = 10;
constexpr int Unique = 3;
/// The grades of a ship from the shipyard, in hundredths of a percent: normal, magic, rare, unique.
constexpr GradeOdds ShipyardGradeOdds{8000, 1500, 420, 80};
constexpr int ResetPriceDia = 5;
/// The lucky steps of one value fit in a digit.
constexpr int MaxLuckySteps = 9;
constexpr std::size_t MaxNameBytes = 256;

// Server constants of the fleet.
constexpr int ShipSellPer = 201;
constexpr int ShipLoadItemKindMax = 202;
constexpr int ShipUpgradeGetLukPer = 204;
constexpr int ShipUpgradeGetLukCnt = 205;
constexpr int ShipUpgradeLevelMax = 206;
// Its formulas.
constexpr int ShipRepairPriceGold = 202;
constexpr int ShipRepairPriceDia = 203;
constexpr int ShipUpgradePriceGold = 204;

// These numbers are rows of Const_Values. The formulas have a numbering of their own, so 202 and
// 204 occur in both lists with different meanings.
int Const(const Tables& tables, int kind) {
    return tables["Const_Values"].Get(kind).Int("Value");
}

double Formula(const Tables& tables, int kind, std::initializer_list<double> numbers) {
    return tables.Formula(static_cast<CalculusKind>(kind), numbers);
}

/// The first price of a type in those goods, if it has one.
const Row* PriceOf(const Tables& tables, int tableIdx, GoodsType goods) {
    const auto rows = tables["Ship_Prices"].Where({{"ShipTableIdx", tableIdx}, {"PriceGoods", goods}});
    return rows.empty() ? nullptr : rows.front();
}

// A percentage of the gold price; a type that has no gold price sells for 0. The product is taken
// in 64 bits so that a high price cannot overflow before the division.
std::int64_t SellPrice(const Tables& tables, int tableIdx) {
    const Row* gold = PriceOf(tables, tableIdx, GoodsType::Gold);
    return gold ? std::int64_t{gold->Int("Price")} * Const(tables, ShipSellPer) / 100 : 0;
}

// Each value's upgrades are packed in one number: the tens and above are the bought levels, the
// last digit the lucky extra steps. 32 is level 3 with 2 lucky steps.
int Level(const ShipLuck& luck, UpgradeKind kind) {
    return luck.Steps.at(static_cast<int>(kind) - 1) / 10;
}

int Steps(const ShipLuck& luck, UpgradeKind kind) {
    const int packed = luck.Steps.at(static_cast<int>(kind) - 1);
    // Lucky steps count as much as bought ones: 32 gives 3 + 2 = 5 steps.
    return packed / 10 + packed % 10;
}

/// The values that the type, the luck and the upgrades give. The durability is the ship's own.
template <class AnyShip>
void Refit(const Tables& tables, AnyShip& ship, const ShipLuck& luck) {
    // Starts from the type's own values each time instead of the ship's current ones, so it can be
    // repeated without upgrades piling up.
    const Row& type = tables["Ships"].Get(ship.TableIdx);
    const int baseLoad = type.Int("MaxLoad");
    int speed = type.Int("Speed");
    if (luck.SpeedPer > 0)
        speed = speed * luck.SpeedPer / 100;
    // Speed compounds in whole numbers, rounded down at each step: 55 gains 2 to become 57, then 2
    // again to become 59. A speed below 20 gains nothing from a step.
    for (int step = 0; step < Steps(luck, UpgradeKind::Speed); ++step)
        speed += speed * 5 / 100;
    const int loadSteps = Steps(luck, UpgradeKind::MaxLoad);
    // Load grows linearly on the base, unlike speed. A base of 200 with 3 steps gives 260, and a
    // LoadPer of 115 adds 15 percent of the base, 30, for 290 in all.
    double load = (1 + 0.1 * loadSteps) * baseLoad;
    if (luck.LoadPer > 100)
        load += (luck.LoadPer / 100.0 - 1) * baseLoad;
    ship.Speed = speed;
    // The small addend keeps a product such as 289.9999999 from being cut to 289 when the exact
    // result is 290.
    ship.MaxLoad = static_cast<int>(std::floor(load + 1e-6));
    ship.RepairPer = luck.RepairPer;
    ship.LukPer = 10 * Steps(luck, UpgradeKind::LukPer);
}

/// A grade by those odds, and an option of that grade with its percents rolled within its ranges.
std::pair<int, ShipLuck> RollLuck(Call& call, const GradeOdds& odds = ShipyardGradeOdds) {
    // The odds are relative weights, and the index drawn is the grade. Grade 0 has no option and
    // leaves the luck empty, with luck index 0.
    const int grade = std::discrete_distribution(odds.begin(), odds.end())(call.Random);
    if (grade == 0)
        return {0, {}};
    std::vector<const Row*> options;
    for (const Row& row : call.Tables["Ship_Luk_Option"].Rows) {
        // The tens of OptionIdx name its grade: options 10 to 19 belong to grade 1.
        if (row.Int("OptionIdx") / 10 == std::min(grade, Unique))
            options.push_back(&row);
    }
    if (options.empty())
        return {0, {}};
    const Row& option = *options.at(std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(call.Random));
    const auto roll = [&](std::string_view value) {
        const std::string name(value);
        return std::uniform_int_distribution(option.Int(name + "Min"), option.Int(name + "Max"))(call.Random);
    };
    // Braces fix the order of evaluation, so speed, load and repair are rolled in that order for a
    // given random state.
    return {option.Int("OptionIdx"), ShipLuck{roll("Speed"), roll("MaxLoad"), roll("Repair"), {}}};
}

std::int64_t Docks(const Player& player) {
    return player.Goods[GoodsType::PortOpenSlot];
}

/// The first free berth among the player's docks, if any.
std::optional<int> FirstFreeBerth(const Player& player) {
    // A ship's Idx is its berth, counted from 1. Gaps are filled first: with ships at 1 and 3 and
    // four docks, the answer is 2.
    for (int berth = 1; berth <= std::min<std::int64_t>(Docks(player), PortOpenSlotMax); ++berth) {
        if (!player.Ships.Find(berth))
            return berth;
    }
    return std::nullopt;
}

int FreeBerth(const Player& player) {
    const std::optional<int> berth = FirstFreeBerth(player);
    Require(berth.has_value(), Code::LimitReached, "docks");
    return *berth;
}

int StorageSlots(const Tables& tables, const Player& player) {
    // Slots whose price is 0 belong to everyone and form the minimum: with two such rows, a stored
    // count of 0 still gives 2 slots, and a count of 5 gives 5.
    int free = 0;
    for (const Row& row : tables["ShipStoragePrice"].Rows)
        free += row.Int("PriceDia") == 0 ? 1 : 0;
    return static_cast<int>(std::max<std::int64_t>(player.Goods[GoodsType::ShipStorageCnt], free));
}

// The common guard of commands that change a docked ship: one that is being built or is on a
// voyage is refused as busy.
Ship& EditIdle(Call& call, int idx) {
    Ship& ship = call.Player.Ships.Edit(idx);
    Require(ship.Kind == TimeKind::Wait, Code::Busy, "ship");
    return ship;
}

const ShipLuck& LuckOf(const Player& player, int idx) {
    // Static, because a reference to it is returned when the ship has no luck record.
    static const ShipLuck none;
    const ShipUpgrades* upgrades = player.ShipLucks.Find(idx);
    return upgrades ? upgrades->Luck : none;
}

std::int64_t CargoOf(const Player& player, int idx) {
    const ShipCargo* cargo = player.Cargo.Find(idx);
    return cargo ? cargo->Total() : 0;
}

// Serves the names of docked and of stored ships alike. Many ships have no name, so absence is not
// an error.
template <class Names>
void RemoveName(Names& names, int idx) {
    if (names.Find(idx))
        names.Remove(idx);
}

/// Takes a ship from its berth, with all that goes with it there.
void RemoveDocked(Player& player, int idx) {
    // Berth numbers are reused, so a luck, cargo or name record left behind would pass to the next
    // ship there. The cargo is dropped, not unloaded: callers bring it ashore first or refuse a
    // laden ship.
    player.Ships.Remove(idx);
    if (player.ShipLucks.Find(idx))
        player.ShipLucks.Remove(idx);
    if (player.Cargo.Find(idx))
        player.Cargo.Remove(idx);
    RemoveName(player.ShipNames, idx);
}

void RequireWarehouseRoom(const Call& call) {
    const Player& player = call.Player;
    const Row& warehouse = RowOf(call.Tables, player.EtcBuilds.Get(EtcBuildingType::Storage));
    // Meant to be called after the products were added: the total then includes them, and a
    // warehouse filled exactly to its limit passes.
    Require(player.Products.Total() <= warehouse.Int("StorageValue"), Code::WarehouseFull);
}

/// Brings a ship's cargo back to the warehouse, which must have room for it.
void UnloadAll(Call& call, int idx) {
    const ShipCargo* cargo = call.Player.Cargo.Find(idx);
    // Leaving early also skips the room check, so an empty ship can be sold while the warehouse is
    // overfull.
    if (!cargo || cargo->Total() == 0)
        return;
    // The hold itself is not emptied. The caller has to remove the ship afterwards, or the same
    // goods would exist twice.
    for (const ShipCargo::Slot& slot : cargo->Hold) {
        if (slot.ItemIdx != 0 && slot.Count > 0)
            call.Player.Products.Add(slot.ItemIdx, slot.Count);
    }
    RequireWarehouseRoom(call);
}

/// The last ship at the docks stays: without one, no voyage could be made.
void RequireAnother(const Player& player) {
    // Ships under construction or on a voyage count too.
    Require(std::ranges::distance(player.Ships.All()) > 1, Code::NotAllowed, "last ship");
}

void BuyShipPort(Call& call) {
    Player& player = call.Player;
    const auto goods = call.Params["BuyItIdx"].As<GoodsType>();
    // Docks open one at a time and in order; the client chooses only the goods to pay with.
    const int next = static_cast<int>(Docks(player)) + 1;
    Require(next <= PortOpenSlotMax, Code::LimitReached, "docks");
    const auto rows = call.Tables["Port_Slots"].Where({{"SlotCnt", next}, {"PriceGoods", goods}});
    Require(!rows.empty(), Code::BadRequest, "BuyItIdx");
    // The dock opens at the rank of its first row, whichever way it is paid.
    const int openLevel = call.Tables["Port_Slots"].Where({{"SlotCnt", next}}).front()->Int("OpenDevLevel");
    Require(player.Goods[GoodsType::DevLevel] >= openLevel, Code::Locked, "rank");
    player.Pay(goods, rows.front()->Int("Price"));
    player.Goods.Set(GoodsType::PortOpenSlot, next);
    player.Goods.Put(GoodsType::ShipStorageCnt);
}

void ShipMake(Call& call) {
    Player& player = call.Player;
    const int tableIdx = call.Params["SpTbIdx"].Int();
    const auto goods = call.Params["BuyItIdx"].As<GoodsType>();
    const auto rows =
        call.Tables["Ship_Prices"].Where({{"ShipTableIdx", tableIdx}, {"PriceGoods", goods}, {"ShopFlg", 1}});
    Require(!rows.empty(), Code::NotFound, "Ship_Prices");
    const Row& price = *rows.front();
    Require(player.Goods[GoodsType::UserLevel] >= price.Int("UnlockLevel"), Code::Locked, "level");
    // The shipyard builds one ship at a time. A finished ship still occupies it until ShipTmCpt
    // collects it, since its kind stays InBuild till then.
    Require(std::ranges::none_of(player.Ships.All(), [](const Ship& ship) { return ship.Kind == TimeKind::InBuild; }),
            Code::Busy, "shipyard");
    player.Pay(goods, price.Int("Price"));

    // LaunchShip returns an idle ship started now; the next lines turn it into one under
    // construction. BuildTime is in minutes, so 2.5 becomes 150 seconds.
    Ship& ship = LaunchShip(call, tableIdx);
    ship.Kind = TimeKind::InBuild;
    ship.Seconds = static_cast<int>(std::lround(price.Real("BuildTime") * 60));
}

void ShipRemove(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    const Ship& ship = EditIdle(call, idx);
    RequireAnother(player);
    // A ship is sold without what it carries.
    UnloadAll(call, idx);
    // The price is read before the removal, because ship refers to the very record that
    // RemoveDocked deletes.
    player.Goods.Add(GoodsType::Gold, SellPrice(call.Tables, ship.TableIdx));
    RemoveDocked(player, idx);
}

void ShipTmCpt(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    Ship& ship = player.Ships.Edit(idx);
    // One command ends both kinds of waiting: a voyage is handed on to its own collection, and a
    // ship under construction becomes idle once its time is up.
    if (ship.Kind == TimeKind::InProgress)
        return CollectVoyage(call, ship);
    Require(ship.Kind == TimeKind::InBuild, Code::NotAllowed, "idle");
    Require(ship.End() <= call.Now, Code::NotFinished);
    ship.Kind = TimeKind::Wait;
    ship.Seconds = 0;
    player.ShipLucks.Put(idx);
}

void ShipSetItem(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    const int itemIdx = call.Params["ItIdx"].Int(1);
    const int count = call.Params["ItNum"].Int();
    // The sign gives the direction: a positive count loads from the warehouse, a negative one
    // unloads to it.
    Require(count != 0, Code::BadRequest, "ItNum");
    const Ship& ship = EditIdle(call, idx);
    call.Tables["Items"].Get(itemIdx);
    ShipCargo& cargo = player.Cargo.Put(idx);
    auto& hold = cargo.Hold;
    auto slot = std::ranges::find(hold, itemIdx, &ShipCargo::Slot::ItemIdx);
    if (count > 0) {
        player.Products.Take(itemIdx, count, Code::NotEnoughProducts);
        if (slot == hold.end()) {
            // An ItemIdx of 0 marks a free slot. Only a kind not yet aboard needs one, so the
            // limit on kinds does not hinder topping up.
            const auto kinds = std::ranges::count_if(hold, [](const auto& s) { return s.ItemIdx != 0; });
            Require(kinds < Const(call.Tables, ShipLoadItemKindMax), Code::LimitReached, "kinds");
            slot = std::ranges::find(hold, 0, &ShipCargo::Slot::ItemIdx);
            Require(slot != hold.end(), Code::LimitReached, "slots");
            slot->ItemIdx = itemIdx;
        }
        slot->Count += count;
        // Checked with the new load included; a hold filled exactly to MaxLoad is allowed.
        Require(cargo.Total() <= ship.MaxLoad, Code::LimitReached, "hold");
    } else {
        // Widened before the sign is turned, because the lowest int has no positive counterpart in
        // 32 bits.
        Require(slot != hold.end() && slot->Count >= -std::int64_t{count}, Code::NotEnoughProducts);
        slot->Count += count;
        // Gives the slot back, so that it no longer counts as a kind and can take another item.
        if (slot->Count == 0)
            slot->ItemIdx = 0;
        player.Products.Add(itemIdx, -std::int64_t{count});
        RequireWarehouseRoom(call);
    }
}

void ShipUpgrade(Call& call) {
    Player& player = call.Player;
    const auto kind = call.Params["UpKnd"].As<UpgradeKind>();
    // Must come before the kind is used as an index into Steps.
    Require(kind >= UpgradeKind::Speed && kind <= UpgradeKind::LukPer, Code::BadRequest, "UpKnd");
    const int idx = call.Params["SpIdx"].Int();
    Ship& ship = EditIdle(call, idx);
    ShipLuck& luck = player.ShipLucks.Put(idx).Luck;
    const int level = Level(luck, kind) + 1;
    const Row* upgrade = call.Tables["Ship_Upgrade"].Find(level);
    // The next level must have a row, lie within the general maximum and have a positive Speed
    // entry, whichever value is being upgraded.
    Require(upgrade && level <= Const(call.Tables, ShipUpgradeLevelMax) && upgrade->Int("Speed") > 0,
            Code::LimitReached, "level");
    const Row* gold = PriceOf(call.Tables, ship.TableIdx, GoodsType::Gold);
    const double a = upgrade->Int(base::EnumName(kind));
    // A type that is not sold for gold enters the formula with a price of 1.
    const double b = gold ? gold->Int("Price") : 1;
    player.Pay(GoodsType::Gold, base::RoundToInt(Formula(call.Tables, ShipUpgradePriceGold, {a, b})));

    int& packed = luck.Steps.at(static_cast<int>(kind) - 1);
    packed += 10;
    // The roll runs from 1 to 100, so the constant is the chance in percent: 20 succeeds on 1 to
    // 20.
    const bool lucky = std::uniform_int_distribution(1, 100)(call.Random) <= Const(call.Tables, ShipUpgradeGetLukPer);
    // The last digit stops at 9, or it would carry over into the bought levels. With 28 before the
    // upgrade and 2 lucky steps, 38 becomes 30 + 9 = 39 and not 40.
    if (lucky)
        packed = packed / 10 * 10 + std::min(packed % 10 + Const(call.Tables, ShipUpgradeGetLukCnt), MaxLuckySteps);
    Refit(call.Tables, ship, luck);
}

void ShipReset(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    Ship& ship = EditIdle(call, idx);
    ShipLuck& luck = player.ShipLucks.Put(idx).Luck;
    // At least 10 means one bought level. Lucky steps arise only together with a bought level, so
    // testing the tens is enough.
    Require(std::ranges::any_of(luck.Steps, [](int packed) { return packed >= 10; }), Code::NotAllowed, "upgrades");
    player.Pay(GoodsType::Dia, ResetPriceDia);
    // Clears bought and lucky steps of all three values; the percents rolled with the ship stay.
    luck.Steps = {};
    Refit(call.Tables, ship, luck);
}

void ShipRepair(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    const auto goods = call.Params["BuyItIdx"].As<GoodsType>();
    Require(goods == GoodsType::Gold || goods == GoodsType::Dia, Code::BadRequest, "BuyItIdx");
    Ship& ship = EditIdle(call, idx);
    const int full = call.Tables["Ships"].Get(ship.TableIdx).Int("Durability");
    Require(ship.Durability < full, Code::NotAllowed, "repaired");
    const Row* price = PriceOf(call.Tables, ship.TableIdx, goods);
    Require(price, Code::BadRequest, "BuyItIdx");
    // The price follows the missing durability, and the repair is always complete. Only the gold
    // formula takes the ship's repair percent, with negative values counted as 0.
    const double missing = full - ship.Durability;
    const double value = goods == GoodsType::Dia
                             ? Formula(call.Tables, ShipRepairPriceDia, {double(price->Int("Price")), missing})
                             : Formula(call.Tables, ShipRepairPriceGold,
                                       {double(price->Int("Price")), missing, double(std::max(ship.RepairPer, 0))});
    // Even slight damage costs at least 1.
    player.Pay(goods, std::max(base::RoundToInt(value), 1));
    ship.Durability = full;
}

void RenameShip(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    player.Ships.Get(idx);
    // This bounds the raw bytes only; the length in characters is judged by CheckShipName. The
    // ship need not be idle to be renamed.
    const std::string& name = call.Params["SpNm"].Text(0, MaxNameBytes);
    CheckShipName(call, name);
    player.ShipNames.Put(idx).Name = name;
}

void Keep(Call& call, int idx) {
    Player& player = call.Player;
    const Ship& ship = EditIdle(call, idx);
    // A stored ship has no cargo record, so the hold must be empty before it leaves the dock.
    Require(CargoOf(player, idx) == 0, Code::NotAllowed, "cargo");
    RequireAnother(player);
    const int slots = StorageSlots(call.Tables, player);
    Require(std::ranges::distance(player.StoredShips.All()) < slots, Code::LimitReached, "storage");
    StoredShip& stored = player.StoredShips.Add(slots);
    stored.TableIdx = ship.TableIdx;
    stored.LukIdx = ship.LukIdx;
    stored.Durability = ship.Durability;
    // Luck and name are copied before RemoveDocked below deletes the berth's records.
    stored.Luck = LuckOf(player, idx);
    Refit(call.Tables, stored, stored.Luck);
    if (const server::ShipName* name = player.ShipNames.Find(idx))
        player.StoredShipNames.Put(stored.Idx).Name = name->Name;
    RemoveDocked(player, idx);
}

void TakeOut(Call& call, int idx) {
    Player& player = call.Player;
    // A copy, so its values outlast the removal of the record further down.
    const StoredShip stored = player.StoredShips.Get(idx);
    Ship& ship = player.Ships.Put(FreeBerth(player));
    // Replaces the whole record but keeps the berth number; fields not named here return to their
    // defaults.
    ship = Ship{.Idx = ship.Idx, .TableIdx = stored.TableIdx, .LukIdx = stored.LukIdx, .Durability = stored.Durability};
    player.ShipLucks.Put(ship.Idx).Luck = stored.Luck;
    Refit(call.Tables, ship, stored.Luck);
    if (const server::ShipName* name = player.StoredShipNames.Find(idx))
        player.ShipNames.Put(ship.Idx).Name = name->Name;
    else
        RemoveName(player.ShipNames, ship.Idx);
    player.StoredShips.Remove(idx);
    RemoveName(player.StoredShipNames, idx);
}

void SetShipStorage(Call& call) {
    // The number means a berth when a ship is put away and a storage place when it is taken out.
    const int idx = call.Params["SpIdx"].Int();
    const auto kind = call.Params["SetShipKnd"].As<SetShipKnd>();
    if (kind == SetShipKnd::Keeping)
        Keep(call, idx);
    else if (kind == SetShipKnd::Take)
        TakeOut(call, idx);
    else
        throw Refusal(Code::BadRequest, "SetShipKnd");
}

void UpgradeShipStorage(Call& call) {
    Player& player = call.Player;
    // Counts on from the slots the player really has, free ones included: with two free slots and
    // a stored count of 0, the third is sold and 3 is recorded.
    const int next = StorageSlots(call.Tables, player) + 1;
    const Row* slot = call.Tables["ShipStoragePrice"].Find(next);
    Require(slot, Code::LimitReached, "storage");
    player.Pay(GoodsType::Dia, slot->Int("PriceDia"));
    player.Goods.Set(GoodsType::ShipStorageCnt, next);
    player.Goods.Put(GoodsType::PortOpenSlot);
}

void ShipStrgRemove(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    // Neither a last-ship check nor unloading is needed: stored ships do not count as docked, and
    // Keep admits only empty ones.
    player.Goods.Add(GoodsType::Gold, SellPrice(call.Tables, player.StoredShips.Get(idx).TableIdx));
    player.StoredShips.Remove(idx);
    RemoveName(player.StoredShipNames, idx);
}

} // namespace

int RoomForShips(const Call& call) {
    const Player& player = call.Player;
    const auto docked = std::ranges::distance(player.Ships.All());
    const auto stored = std::ranges::distance(player.StoredShips.All());
    const std::int64_t berths = std::min<std::int64_t>(Docks(player), PortOpenSlotMax) - docked;
    // Each part is held at 0 or above, so an overfull storage does not use up free berths. With 4
    // docks and 3 ships, and 2 storage slots with 3 ships, there is room for 1.
    return static_cast<int>(std::max<std::int64_t>(berths, 0) +
                            std::max<std::int64_t>(StorageSlots(call.Tables, player) - stored, 0));
}

GradeOdds LuckOdds(const Tables& tables, int shipLukIdx) {
    const Row* odds = tables["ShopShipLukpers"].Find(shipLukIdx);
    if (!odds)
        return {10000, 0, 0, 0};
    return {odds->Int("Normal"), odds->Int("Magic"), odds->Int("Rare"), odds->Int("Unique")};
}

void GiveShip(Call& call, int tableIdx, const GradeOdds& odds) {
    Player& player = call.Player;
    const Row& type = call.Tables["Ships"].Get(tableIdx);
    const auto [lukIdx, luck] = RollLuck(call, odds);
    // A given ship goes to a dock while one is free and otherwise into storage. It needs no
    // building time and is ready at once.
    const bool berthFree =
        std::ranges::distance(player.Ships.All()) < std::min<std::int64_t>(Docks(player), PortOpenSlotMax);
    if (berthFree) {
        Ship& ship = player.Ships.Put(FreeBerth(player));
        ship = Ship{.Idx = ship.Idx, .TableIdx = tableIdx, .LukIdx = lukIdx, .Durability = type.Int("Durability")};
        player.ShipLucks.Put(ship.Idx).Luck = luck;
        // Clears any name recorded earlier under this number, since the new ship has none.
        RemoveName(player.ShipNames, ship.Idx);
        return Refit(call.Tables, ship, luck);
    }
    const int slots = StorageSlots(call.Tables, player);
    StoredShip& stored = player.StoredShips.Add(slots);
    stored = StoredShip{
        .Idx = stored.Idx, .TableIdx = tableIdx, .LukIdx = lukIdx, .Durability = type.Int("Durability"), .Luck = luck};
    RemoveName(player.StoredShipNames, stored.Idx);
    Refit(call.Tables, stored, luck);
}

void FinishShipAtOnce(Call& call, int idx) {
    Ship& ship = call.Player.Ships.Edit(idx);
    // Covers ships being built as well as ships on a voyage. One whose time is already up costs
    // nothing.
    Require(ship.Kind != TimeKind::Wait, Code::NotAllowed);
    // The clock is cut to whole seconds. Rounding it up keeps the price from exceeding the one that was shown.
    if (call.Now < ship.End())
        call.Player.Pay(GoodsType::LuckyCoin, PriceToFinish(call.Tables, ship.End() - call.Now.AddSeconds(1)));
    // Only the start is moved; the kind stays, and the ship is still collected by ShipTmCpt. For
    // 600 seconds the start becomes at least 601 seconds ago, so the time has passed with a second
    // to spare. The minimum keeps an earlier start as it is.
    ship.Start = std::min(ship.Start, call.Now.AddSeconds(-ship.Seconds - 1));
}

Ship& LaunchShip(Call& call, int tableIdx) {
    Player& player = call.Player;
    Ship& ship = player.Ships.Put(FreeBerth(player));
    // Rolled with the shipyard's own odds, whereas GiveShip uses those of its caller. The returned
    // reference lets the caller set the ship's kind and time.
    const auto [lukIdx, luck] = RollLuck(call);
    ship.TableIdx = tableIdx;
    ship.LukIdx = lukIdx;
    ship.Kind = TimeKind::Wait;
    ship.Start = call.Now;
    ship.Seconds = 0;
    ship.Durability = call.Tables["Ships"].Get(tableIdx).Int("Durability");
    player.ShipLucks.Put(ship.Idx).Luck = luck;
    Refit(call.Tables, ship, luck);
    return ship;
}

bool HasFreeBerth(const Player& player) {
    return FirstFreeBerth(player).has_value();
}

std::int64_t ShipSellPrice(const Tables& tables, int tableIdx) {
    return SellPrice(tables, tableIdx);
}

// The names on the left are what clients send and must stay as they are; the functions can be
// renamed freely, as RenameShip shows.
Commands ShipCommands() {
    return {
        {"Ship/BuyShipPort", BuyShipPort},
        {"Ship/ShipMake", ShipMake},
        {"Ship/ShipRemove", ShipRemove},
        {"Ship/ShipTmCpt", ShipTmCpt},
        {"Ship/ShipSetItem", ShipSetItem},
        {"Ship/ShipUpgrade", ShipUpgrade},
        {"Ship/ShipReset", ShipReset},
        {"Ship/ShipRepair", ShipRepair},
        {"Ship/ShipName", RenameShip},
        {"Ship/SetShipStorage", SetShipStorage},
        {"Ship/UpgradeShipStorage", UpgradeShipStorage},
        {"Ship/ShipStrgRemove", ShipStrgRemove},
    };
}

} // namespace server
