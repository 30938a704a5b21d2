/*
 * Moves buildings and decorations between the market, the lands and the storage. Placed things are
 * records with an index of their own, while the storage keeps one entry with a count for each type
 * and table index. Lift and Unstore take something out of either place, and Place or PayForSale
 * decides what becomes of it. Commands that put something on a land check the limit on copies
 * before Place and the layout after it.
 */
#include "server/town/Placement.h"

#include "server/town/BuildTree.h"
#include "server/town/Decorations.h"
#include "server/town/Levels.h"
#include "server/town/Timers.h"

#include <algorithm>

namespace server {
namespace {

// The client keys everything placed by index + type x 1000, so higher indexes would collide with the next type's.
constexpr int HighestBuildingIdx = 1000;
constexpr int HighestDecorationIdx = 3000;
constexpr int Unlimited = std::numeric_limits<int>::max();

const StoredBuilding* FindStored(const Player& player, ItemType type, int tableIdx) {
    for (const StoredBuilding& stored : player.BuildStorage.All()) {
        if (stored.Type == type && stored.TableIdx == tableIdx)
            return &stored;
    }
    return nullptr;
}

/// Refuses the command when the copies on the lands and the others given already reach the limit.
void CheckRoomForCopy(const Call& call, ItemType type, int tableIdx, int others) {
    // A building's limit comes from its level in the build tree, and without such a level it is
    // locked; a decoration's stands in its own row. A limit of 0 or less means no limit. With a
    // limit of 3, two placed and none elsewhere leave room for one more, but two placed and one
    // stored do not.
    const Row* limits = &RowOf(call.Tables, type, tableIdx);
    if (type == ItemType::Builds)
        limits = FindNodeLevel(call, tableIdx);
    Require(limits, Code::Locked);
    const int limit = limits->Int("BuildCnt");
    const auto placed = std::ranges::count(call.Player.PlacedOf(type).All(), tableIdx, &Placed::TableIdx);
    Require(limit <= 0 || placed + others < limit, Code::LimitReached);
}

void CheckOnSale(const Call& call, ItemType type, int tableIdx) {
    // What has no row in this table is on sale at any time. Where there are rows, the present
    // moment must lie in each window, both ends included.
    for (const Row* window : call.Tables["BuildBuyTm"].Where({{"ItemType", type}, {"Idx", tableIdx}}))
        Require(window->Time("BuySTm") <= call.Now && call.Now <= window->Time("BuyETm"), Code::NotAllowed);
}

void ChargeForBuilding(Call& call, const Row& row, GoodsType payment) {
    Require(payment == GoodsType::Gold || payment == GoodsType::Dia, Code::BadRequest, "BuyItIdx");
    call.Player.Pay(payment, row.Int(payment == GoodsType::Gold ? "PriceGold" : "PriceDia"));
    Earn(call, GoodsType::UserExp, row.Int("BuildingExp"));
}

void ChargeForDecoration(Call& call, const Row& row, GoodsType payment) {
    Require(payment == row.As<GoodsType>("PriceGoods"), Code::BadRequest, "BuyItIdx");
    // The level is asked of a skill's character too, although its price is not taken below.
    Require(call.Player.Goods[GoodsType::UserLevel] >= row.Int("UnlockLevel"), Code::Locked);
    // A skill's price buys time, not the character: the market may well call a second one free.
    if (!IsSkill(row.As<DecoKind>("DecoKind")))
        call.Player.Pay(payment, row.Int("Price"));
    Earn(call, GoodsType::DevExp, row.Int("BuildingExp"));
}

void PayForSale(Call& call, ItemType type, int tableIdx, int count) {
    const Row& row = RowOf(call.Tables, type, tableIdx);
    const std::int64_t percent = call.Tables.Const(ConstValueKind::BuildSellPer);
    // The share is cut to whole gold for one copy and then multiplied. At a price of 99 and 50
    // percent, one copy brings 49 and three bring 147, not 148. A decoration has a fixed selling
    // price instead.
    const std::int64_t price = type == ItemType::Builds ? row.Int("PriceGold") * percent / 100 : row.Int("SellPrice");
    call.Player.Goods.Add(GoodsType::Gold, price * count);
}

/// Takes it off the land and gives its table index. A workshop must be harvested first, or its inputs would be lost.
int Lift(Call& call, ItemType type, int idx) {
    Require(type != ItemType::Etc_Builds, Code::NotAllowed);
    Records<Placed>& records = call.Player.PlacedOf(type);
    // A copy, because the table index is still needed after the record is removed.
    const Placed placed = records.Get(idx);
    Require(type != ItemType::Builds || !IsRunning(placed), Code::HarvestFirst);
    records.Remove(idx);
    return placed.TableIdx;
}

/// Gives the entry as it was before.
StoredBuilding Unstore(Call& call, int storageIdx, int count) {
    Records<StoredBuilding>& storage = call.Player.BuildStorage;
    // Copied before the edit, since the callers need the type and table index even when the last
    // copy goes and the entry with it.
    const StoredBuilding before = storage.Get(storageIdx);
    Require(count <= before.Cnt, Code::NotEnoughGoods);
    if (count == before.Cnt)
        storage.Remove(storageIdx);
    else
        storage.Edit(storageIdx).Cnt -= count;
    return before;
}

} // namespace

Placed& Place(Call& call, ItemType type, int tableIdx, LandKind land, const Spot& spot) {
    Placed& placed =
        call.Player.PlacedOf(type).Add(type == ItemType::Decos ? HighestDecorationIdx : HighestBuildingIdx);
    placed.TableIdx = tableIdx;
    placed.Land = land;
    MoveTo(placed, spot);
    // A building is placed idle and gets its timer from StartRun, but a decoration's begins here.
    if (type == ItemType::Decos)
        StartDecoration(call, placed);
    return placed;
}

void BuyBuilding(Call& call, ItemType type, int tableIdx, GoodsType payment, LandKind land, const Spot& spot) {
    const StoredBuilding* stored = FindStored(call.Player, type, tableIdx);
    CheckRoomForCopy(call, type, tableIdx, stored ? stored->Cnt : 0);
    CheckOnSale(call, type, tableIdx);
    // RowOf in CheckRoomForCopy has already refused other types, so what is not a building here is
    // a decoration.
    const auto charge = type == ItemType::Builds ? ChargeForBuilding : ChargeForDecoration;
    charge(call, RowOf(call.Tables, type, tableIdx), payment);
    Place(call, type, tableIdx, land, spot);
    CheckLayout(call, land);
}

void SellBuilding(Call& call, ItemType type, int idx) {
    PayForSale(call, type, Lift(call, type, idx), 1);
}

void StoreBuilding(Call& call, ItemType type, int idx) {
    const int tableIdx = Lift(call, type, idx);
    const StoredBuilding* known = FindStored(call.Player, type, tableIdx);
    StoredBuilding& stored =
        known ? call.Player.BuildStorage.Edit(known->Idx) : call.Player.BuildStorage.Add(Unlimited);
    // The maximum holds for one entry, not for the whole storage: at a maximum of 10, the tenth
    // copy goes in and the eleventh is refused.
    Require(stored.Cnt < call.Tables.Const(ConstValueKind::StorageBuildCntMax), Code::BuildStorageFull);
    stored.Type = type;
    stored.TableIdx = tableIdx;
    ++stored.Cnt;
}

void TakeStored(Call& call, int storageIdx, LandKind land, const Spot& spot) {
    const StoredBuilding stored = Unstore(call, storageIdx, 1);
    // Asked before Place, or the copy would count against itself. Copies that stay in storage
    // count when buying, but not here.
    CheckRoomForCopy(call, stored.Type, stored.TableIdx, 0);
    Place(call, stored.Type, stored.TableIdx, land, spot);
    CheckLayout(call, land);
}

void SellStored(Call& call, int storageIdx, int count) {
    const StoredBuilding stored = Unstore(call, storageIdx, count);
    PayForSale(call, stored.Type, stored.TableIdx, count);
}

} // namespace server
