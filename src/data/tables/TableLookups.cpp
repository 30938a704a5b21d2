/*
 * Answers the game's questions about the loaded design tables without changing them. Lookups by
 * key go straight to the map in `tables_`; lookups by another field walk the rows in order and
 * take the first match. Lists are built anew for the caller, but their entries point to the shared
 * rows. `tables_` must be set before any of these calls, as it is dereferenced without a test.
 */
#include "data/TableDataManager.h"

#include "base/Log.h"
#include "core/Define.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "data/rows/AttendanceRewardTableData.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/PortTableData.h"
#include "data/rows/ShopTableData.h"
#include "data/tables/DesignTables.h"

namespace game {

namespace {

// Copies the values in the order of the map. The vector belongs to the caller, who may sort it or
// erase from it without touching the table, but the row pointers in it still lead to the shared
// rows.
template <class Map>
auto Values(const Map& table) {
    std::vector<typename Map::mapped_type> rows;
    rows.reserve(table.size());
    for (const auto& entry : table)
        rows.push_back(entry.second);
    return rows;
}

/// The table of one type; an empty one when no row has that type.
template <class Type, class Table>
const Table& TableOf(const std::map<Type, Table>& tables, Type type) {
    // Static, so that the reference returned for an unknown type stays valid after the call.
    static const Table empty;
    const Table* table = FindValue(tables, type);
    return table ? *table : empty;
}

// The first row in list order that passes, or null when none does. The test gets the row itself,
// so the list must not hold null pointers.
template <class Row, class Test>
RowPtr<Row> FirstOf(const RowList<Row>& rows, Test test) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return test(*row); });
    return found == rows.end() ? nullptr : *found;
}

// Joins the groups one after another. If the rows of two keys alternate in the table, as in 2, 1,
// 2, both rows of key 2 come first here, so the result can differ from the table's order.
template <class Row>
RowList<Row> Flatten(const DesignTables::Groups<Row>& groups) {
    RowList<Row> rows;
    for (const auto& [key, group] : groups)
        rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

} // namespace

int TableDataManager::GetConstValue(ConstValueKind kind) const {
    return ValueOr(tables_->constValueDic, kind);
}

int TableDataManager::GetClientConstValue(ClientConstKind kind) const {
    return ValueOr(tables_->clientConstValueDic, kind);
}

// Buildings, decorations and lands.

RowPtr<BuildingBaseData> TableDataManager::GetBuildingBaseData(ItemType type, int idx) const {
    // An unknown type leads to the empty table, so it ends in the same null and log entry as an
    // unknown index.
    auto row = ValueOr(TableOf(tables_->buildingBaseDataDic, type), idx);
    if (!row)
        MyDebug::LogError(Format(MyDebug::Formats[0], "GetBuildingBaseData", idx));
    return row;
}

RowList<BuildingBaseData> TableDataManager::GetBuildingBaseDataList(ItemType type) const {
    // `None` and `Max` themselves are out of range. The check only logs; the call still goes on
    // and gives an empty list for a type that has no table.
    if (type <= ItemType::None || type >= ItemType::Max)
        MyDebug::LogError(Format(MyDebug::Formats[0], "GetBuildingBaseValues", type));
    return Values(TableOf(tables_->buildingBaseDataDic, type));
}

// Searches backwards from product to building, row by row. If several buildings make the product,
// the first in the table wins; 0 means that none does.
int TableDataManager::get_BuildTableIDByProductID(int productIdx) const {
    for (const auto& [idx, row] : TableOf(tables_->buildingBaseDataDic, ItemType::Builds)) {
        // The cast result is used at once, so rows filed under `ItemType::Builds` have to be
        // `BuildingTableData`.
        if (row.As<BuildingTableData>()->ProductItem.Idx == productIdx)
            return idx;
    }
    return 0;
}

RowPtr<StorageTableData> TableDataManager::GetStorageTableData(int level) const {
    return ValueOr(tables_->storageTableDataDic, level);
}

RowPtr<ExchangeTableData> TableDataManager::GetExchangeTableData(int level) const {
    return ValueOr(tables_->exchangeTableDataDic, level);
}

RowPtr<BuildHelpTableData> TableDataManager::GetBuildHelpTableData(int idx) const {
    return ValueOr(tables_->buildHelpTableDataDic, idx);
}

RowPtr<BdBuyTmTableData> TableDataManager::get_BuildBuyTime(ItemType type, int idx) const {
    return ValueOr(tables_->m_buildBuyTime, std::pair(type, idx));
}

bool TableDataManager::check_BuildBuyTime(ItemType type, int idx) const {
    const auto window = get_BuildBuyTime(type, idx);
    // No row means no limit, so the building can be bought at any time. The order of the two tests
    // also keeps a null row from being used.
    return !window || window->chk_buyTm();
}

// The build tree, products, levels and timing.

RowPtr<BuildTreeTableData> TableDataManager::GetBuildTreeTableData(ProductType type, int idx) const {
    return ValueOr(TableOf(tables_->buildTreeTableDataDic, type), idx);
}

RowList<BuildTreeTableData> TableDataManager::GetBuildTreeTableDataList(ProductType type) const {
    return Values(TableOf(tables_->buildTreeTableDataDic, type));
}

RowPtr<BuildTreeLevelTableData> TableDataManager::GetBuildTreeLevelTableData(std::int64_t level) const {
    return ValueOr(tables_->buildTreeLevelTableDataDic, level);
}

RowList<BuildTreeLevelTableData> TableDataManager::GetBuildTreeLevelTableDataList() const {
    return Values(tables_->buildTreeLevelTableDataDic);
}

RowPtr<ItemTableData> TableDataManager::GetItemTableData(int idx) const {
    // The index alone is enough, as `ProductTypeOf` derives the type from it; a miss is logged by
    // the overload called here.
    return GetItemTableData(ProductTypeOf(idx), idx);
}

RowPtr<ItemTableData> TableDataManager::GetItemTableData(ProductType type, int idx) const {
    auto row = ValueOr(TableOf(tables_->itemTableDataDic, type), idx);
    if (!row)
        MyDebug::LogError(Format("TableDataManager.GetItemTableData not contains data\n[{0}][{1}]", type, idx));
    return row;
}

RowList<ItemTableData> TableDataManager::GetStoreSellList(ProductType type) const {
    auto products = Values(TableOf(tables_->itemTableDataDic, type));
    // Leaves out products whose `NeedBuildTreeIdx` is 0. The erasing works on the copy from
    // `Values`, so the table keeps them.
    std::erase_if(products, [](const auto& product) { return product->NeedBuildTreeIdx == 0; });
    return products;
}

RowPtr<UserLevelTableData> TableDataManager::GetUserLevelTableData(int level) const {
    auto row = ValueOr(tables_->userLevelTableDataDic, level);
    if (!row)
        MyDebug::LogError(Format("TableDataManager.GetUserLevelTableData not contains\n{0}", level));
    return row;
}

RowPtr<DevLevelTableData> TableDataManager::GetDevLevelTableData(int level) const {
    auto row = ValueOr(tables_->devLevelTableDataDic, level);
    // A plain log entry, where a missing user level is logged as an error.
    if (!row)
        MyDebug::Log(Format("TableDataManager.GetDevLevelTableData not contains\n{0}", level));
    return row;
}

RowPtr<ImmediateCompleteTableData> TableDataManager::GetImmediateCompleteTableData(int idx) const {
    return ValueOr(tables_->immediateCompleteDic, idx);
}

// Finds the band for a remaining time. The argument's type picks the overload: an `int` is taken
// as an index, a `double` as minutes, so 5 and 5.0 ask different questions.
RowPtr<ImmediateCompleteTableData> TableDataManager::GetImmediateCompleteTableData(double remainingMinutes) const {
    auto bands = Values(tables_->immediateCompleteDic);
    if (bands.empty())
        return nullptr;
    // The first match is the tightest band only if `CompleteTime` rises with `Idx`, hence the sort
    // by index rather than trust in the table's order.
    std::ranges::sort(bands, {}, [](const auto& band) { return band->Idx; });
    // Strictly greater, so a time equal to a band's limit falls into the next one. With limits of
    // 10, 30 and 60, 10 minutes give the band of 30.
    const auto covering = FirstOf(bands, [&](const auto& band) { return band.CompleteTime > remainingMinutes; });
    // Times beyond the last limit use the last band: with the same limits, 75 minutes give the
    // band of 60.
    return covering ? covering : bands.back();
}

// Hands out the table itself, not a copy, so the reference must not outlive the `DesignTables`
// behind `tables_`.
const OrderedMap<int, RowPtr<LevelUpRewardData>>& TableDataManager::Level_RewardsDic() const {
    return tables_->Level_RewardsDic;
}

// Ports, ships and trade.

RowList<PortTableData> TableDataManager::GetPortTableDataList() const {
    return Values(tables_->portTableDataDic);
}

RowPtr<PortTableData> TableDataManager::GetPortTableData(int idx) const {
    return ValueOr(tables_->portTableDataDic, idx);
}

// The first port in table order that is open at this development level and has the specialty.
// Ports that open later are passed over, so the answer can change as the level grows; 0 means that
// there is none yet.
int TableDataManager::get_PortIdxBySpItem(int specialtyIdx, std::int64_t devLevel) const {
    for (const auto& [idx, port] : tables_->portTableDataDic) {
        if (port->OpenDevLevel <= devLevel && port->SpecialtiesIdx == specialtyIdx)
            return idx;
    }
    return 0;
}

std::string TableDataManager::get_PortNameBySpItem(int specialtyIdx, std::int64_t devLevel) const {
    const int idx = get_PortIdxBySpItem(specialtyIdx, devLevel);
    // The 0 of a failed search is caught here and becomes the `Unknown` text instead of being
    // looked up as a port.
    return idx != 0 ? TextData::GetItemTypeText(ItemType::Ports, idx) : std::string(TextData::Unknown);
}

RowList<PortSlotTableData> TableDataManager::GetPortSlotTableDataList(int slotCnt) const {
    return ValueOr(tables_->portSlotTableDataDic, slotCnt);
}

int TableDataManager::GetPortOpenSlotMax(int devLevel) const {
    // From the top level on, the table is not consulted and the fixed maximum applies.
    if (devLevel >= Define::DevLevelMax)
        return Define::DockyardCntMax;
    const auto slot =
        FirstOf(Flatten(tables_->portSlotTableDataDic), [&](const auto& row) { return row.OpenDevLevel == devLevel; });
    return slot ? slot->SlotCnt : 0;
}

int TableDataManager::GetPortOpelDevLevel(int slotCnt) const {
    // The opposite question to `GetPortOpenSlotMax`: the opening level of the first row listed for
    // this slot count, or 0 if there are no rows for it.
    const auto options = GetPortSlotTableDataList(slotCnt);
    return options.empty() ? 0 : options.front()->OpenDevLevel;
}

RowPtr<ShipTableData> TableDataManager::GetShipTableData(int idx) const {
    return ValueOr(tables_->shipTableDataDic, idx);
}

RowList<ShipPriceTableData> TableDataManager::GetShipPriceTableDataList() const {
    // Prices come ship by ship, since the table is grouped by ship index.
    return Flatten(tables_->shipPriceTableDataDic);
}

RowList<ShipPriceTableData> TableDataManager::GetShipPriceTableDataList(int shipIdx) const {
    return ValueOr(tables_->shipPriceTableDataDic, shipIdx);
}

RowPtr<ShipLukOptionTableData> TableDataManager::GetShipLukOptionTableData(int optionIdx) const {
    return ValueOr(tables_->shipLukOptionTableDataDic, optionIdx);
}

RowPtr<ShipUpgradeTableData> TableDataManager::GetShipUpgradeTableData(int level) const {
    return ValueOr(tables_->shipUpgradeTableDataDic, level);
}

RowPtr<TradeEventTableData> TableDataManager::GetTradeEventTableData(int idx) const {
    return ValueOr(tables_->tradeEventTableDataDic, idx);
}

// The price of the next storage slot above the count the player has now. With slot 5 at 100 and
// slot 10 at 200, a count of 4 gives 100 and a count of 5 gives 200.
int TableDataManager::get_AddShipStoragePrice(int nowCnt) const {
    constexpr int FallbackPrice = 50;
    for (const auto& [slot, price] : tables_->shipStoragePriceDic) {
        // Stops at the first larger slot, which is the nearest one only while the table lists its
        // slots in ascending order.
        if (slot > nowCnt)
            return price;
    }
    // Reached when the count is at or past the last slot, or when the table is empty.
    Log::Error(Format("Error get_AddShipStoragePrice nowCnt:{0}", nowCnt));
    return FallbackPrice;
}

// Quests and attendance.

RowPtr<QuestTableData> TableDataManager::GetQuestTableData(int idx) const {
    return ValueOr(tables_->questTableDataDic, idx);
}

RowPtr<QuestRewardTableData> TableDataManager::GetQuestRewardTableData(int questIdx) const {
    return ValueOr(tables_->questRewardTableDataDic, questIdx);
}

RowPtr<QuestPassPriceTableData> TableDataManager::GetQuestPassPriceTableData(int questIdx) const {
    return ValueOr(tables_->questPassPriceTableDataDic, questIdx);
}

RowPtr<DailyQuestRewardTableData> TableDataManager::GetDailyQuestRewardTableData(int openDevLevel, DailyQuestKind kind,
                                                                                 int questCode) const {
    // The three parts form one exact key. The level is not a threshold: a row for level 3 is not
    // found with level 4.
    return ValueOr(tables_->dailyQuestRewardTableDataDic, std::tuple(openDevLevel, kind, questCode));
}

RowList<AttendanceRewardTableData> TableDataManager::GetAttendanceRewardTableDatas(int idx) const {
    return ValueOr(tables_->attendanceRewardTableDataDic, idx);
}

RowPtr<AttendanceRewardTableData> TableDataManager::GetAttendanceRewardTableData(int idx, int day) const {
    // Compares the `Day` field rather than using the day as a position, so gaps in the list or
    // another order do no harm.
    return FirstOf(GetAttendanceRewardTableDatas(idx), [&](const auto& reward) { return reward.Day == day; });
}

RowPtr<EvAttendTableData> TableDataManager::get_EvAttendTableData(int eventIdx) const {
    return ValueOr(tables_->m_EvAttendTableData, eventIdx);
}

RowList<EvAttendRewardTableData> TableDataManager::GetEvAttendRwdTable(int eventIdx) const {
    return ValueOr(tables_->m_EvAttendRewardTableData, eventIdx);
}

std::string TableDataManager::get_TextData(ServerTextCategory category, int idx) const {
    return ValueOr(tables_->TextDataTableDatasDic, std::pair(category, idx));
}

// Shops.

RowList<ShopTableData> TableDataManager::GetShopTableDatas(int kind) const {
    return ValueOr(tables_->shopTableDatasDic, kind);
}

RowPtr<ShopTableData> TableDataManager::GetShopTableData(int kind, int shopIdx) const {
    // The index already determines the kind, so a shop asked for under another kind gives null
    // even though its row exists.
    return ShopTableData::KindOf(shopIdx) == kind ? ValueOr(tables_->shopTableDataDic, shopIdx) : nullptr;
}

int TableDataManager::getCashShopIDXByProducID(std::string_view productId) const {
    // An empty id would match the first shop row whose own `ProductID` is empty, so it is turned
    // away before the search.
    if (productId.empty())
        return 0;
    const auto shop =
        FirstOf(Flatten(tables_->shopTableDatasDic), [&](const auto& row) { return row.ProductID == productId; });
    return shop ? shop->Idx : 0;
}

RowPtr<ShopRewardTableData> TableDataManager::GetShopRewardTableData(int idx) const {
    return ValueOr(tables_->shopRewardTableDataDic, idx);
}

RowPtr<ShopShipLukPerTableData> TableDataManager::GetShopShipLukPerTableData(int idx) const {
    return ValueOr(tables_->shopShipLukPerTableDatDic, idx);
}

bool TableDataManager::isTermShop(int shopIdx) const {
    // Having an entry in the term reward table is the whole test; the shop's own row is not looked
    // at.
    return tables_->m_TermRwdTableData.contains(shopIdx);
}

RowPtr<ItemData> TableDataManager::get_TermItem(int shopIdx) const {
    return ValueOr(tables_->m_TermRwdTableData, shopIdx);
}

int TableDataManager::get_TermDays(int shopIdx) const {
    return ValueOr(tables_->m_TermRwdTotalDay, shopIdx);
}

// Friends, the peerage, ads and push rewards.

RowPtr<PeerageTimeTableData> TableDataManager::GetPeerageTimeTableData() const {
    return tables_->peerageTimeTableData;
}

RowPtr<PeerageRankTableData> TableDataManager::GetPeerageRankTableData(int idx) const {
    return ValueOr(tables_->peerageRankTableDataDic, idx);
}

RowList<PeerageRankTableData> TableDataManager::GetPeerageRankTableDatas() const {
    return Values(tables_->peerageRankTableDataDic);
}

// Builds a new map on each call, turning the inner map of every group into a list. The order of
// groups and bands is kept, but the ranking that served as key is dropped.
OrderedMap<int, RowList<PeerageRankRewardTableData>> TableDataManager::GetPeerageRankRewardDatasDic() const {
    OrderedMap<int, RowList<PeerageRankRewardTableData>> groups;
    for (const auto& [group, bands] : tables_->peerageRankRewardTableDatasDic) {
        // The list is created by the first band added, so a group without bands does not appear in
        // the result.
        for (const auto& [ranking, band] : bands)
            groups[group].emplace_back(band);
    }
    return groups;
}

RowPtr<PeerageRankAchieveRewardTableData> TableDataManager::GetPeerageRankAchieveRewardTableData(int idx) const {
    return ValueOr(tables_->peerageRankAchieveRewardTableDataDic, idx);
}

RowPtr<FriendshipTableData> TableDataManager::GetFriendshipTableData(int idx) const {
    return ValueOr(tables_->friendshipTableDataDic, idx);
}

RowPtr<AdInfoData> TableDataManager::GetAdInfoData(ADKind kind) const {
    return ValueOr(tables_->adInfoTableDataDic, kind);
}

RowPtr<PushRewardData> TableDataManager::GetPushRewardData(int pushIdx) const {
    return ValueOr(tables_->pushRewardDataDic, pushIdx);
}

} // namespace game
