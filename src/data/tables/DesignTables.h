/*
 * Keeps the design tables in memory as maps keyed by what callers ask for: an index, a level, a
 * kind, or several of these together. `Load` takes the JSON rows of one table at a time, and the
 * private loaders read them through `Rows`. The order of calls matters for the shop: tables for
 * which `CompletesShops` is true add to rows that `Shops` creates, so `TableDownload` holds them
 * back until the awaited tables have arrived. `TableDataManager` then reads the public maps
 * directly, so a change of key here changes its lookups too.
 */
#pragma once

#include "data/ADKind.h"
#include "data/ItemData.h"
#include "data/rows/RowFwd.h"
#include "data/tables/ConstValueKind.h"
#include "data/tables/ReferenceDBType.h"

#include <map>

namespace game {

/// The rows of one load, each table shaped for the way it is looked up. Maps keep the order of the table.
class DesignTables {
public:
    // One row under each key, for tables whose key is unique, such as ports by index.
    template <class Row>
    using Table = OrderedMap<int, RowPtr<Row>>;
    // A list of rows under each key, for tables in which several rows share it, such as the prices
    // of one ship.
    template <class Row>
    using Groups = OrderedMap<int, RowList<Row>>;
    /// Rows that later rows, or later tables, add to.
    template <class Row>
    using Gathered = OrderedMap<int, std::shared_ptr<Row>>;

    /// A faulty row (short, repeated, out of range) is reported and skipped.
    /// Reports each row that cannot be read and goes on; false when there was one.
    bool Load(ReferenceDBType table, const Json& rows);
    /// Whether the table completes the rows of `Shops`, and so must be loaded after it.
    static bool CompletesShops(ReferenceDBType table);

    // Single numbers by kind, with no row object around them.
    std::map<ConstValueKind, int> constValueDic;
    std::map<ClientConstKind, int> clientConstValueDic;
    // Looked up by type first, then by index. The types share a base row class, so a reader that
    // needs the fields of one type has to cast, as `get_BuildTableIDByProductID` does for
    // `Builds`.
    std::map<ItemType, Table<BuildingBaseData>> buildingBaseDataDic;
    // Keyed by level, like the exchange table below.
    Table<StorageTableData> storageTableDataDic;
    Table<ExchangeTableData> exchangeTableDataDic;
    Table<BuildHelpTableData> buildHelpTableDataDic;
    // Type and index form one key. A building without an entry has no time limit on buying:
    // `check_BuildBuyTime` answers true for it.
    std::map<std::pair<ItemType, int>, RowPtr<BdBuyTmTableData>> m_buildBuyTime;

    // By product type, then by index, like the item table below.
    std::map<ProductType, Table<BuildTreeTableData>> buildTreeTableDataDic;
    std::map<ProductType, Table<ItemTableData>> itemTableDataDic;
    // The level is a 64-bit key here, unlike in the user and development level tables.
    OrderedMap<std::int64_t, RowPtr<BuildTreeLevelTableData>> buildTreeLevelTableDataDic;
    Table<UserLevelTableData> userLevelTableDataDic;
    Table<DevLevelTableData> devLevelTableDataDic;
    // Read by key, and also as a series of time bands. The band lookup sorts a copy by `Idx`, so
    // it does not depend on the order of this map.
    Table<ImmediateCompleteTableData> immediateCompleteDic;
    Table<LevelUpRewardData> Level_RewardsDic;

    Table<PortTableData> portTableDataDic;
    // By slot count. `GetPortOpelDevLevel` reads just the first row of a list, so the order within
    // a group matters.
    Groups<PortSlotTableData> portSlotTableDataDic;
    Table<ShipTableData> shipTableDataDic;
    // By ship index.
    Groups<ShipPriceTableData> shipPriceTableDataDic;
    Table<ShipLukOptionTableData> shipLukOptionTableDataDic;
    Table<ShipUpgradeTableData> shipUpgradeTableDataDic;
    Table<TradeEventTableData> tradeEventTableDataDic;
    // Slot number to price. `get_AddShipStoragePrice` takes the first slot above the current
    // count, so the slots must stand in ascending order.
    OrderedMap<int, int> shipStoragePriceDic;

    Table<QuestTableData> questTableDataDic;
    Gathered<QuestRewardTableData> questRewardTableDataDic;
    Table<QuestPassPriceTableData> questPassPriceTableDataDic;
    /// By opening level, kind and code.
    std::map<std::tuple<int, DailyQuestKind, int>, std::shared_ptr<DailyQuestRewardTableData>>
        dailyQuestRewardTableDataDic;
    // By attendance index; the day is a field of the row, not its place in the list.
    Groups<AttendanceRewardTableData> attendanceRewardTableDataDic;
    Table<EvAttendTableData> m_EvAttendTableData;
    Groups<EvAttendRewardTableData> m_EvAttendRewardTableData;
    std::map<std::pair<ServerTextCategory, int>, std::string> TextDataTableDatasDic;

    // By shop index. The kind follows from the index through `ShopTableData::KindOf`.
    Gathered<ShopTableData> shopTableDataDic;
    /// The same rows, by kind.
    Groups<ShopTableData> shopTableDatasDic;
    Gathered<ShopRewardTableData> shopRewardTableDataDic;
    Table<ShopShipLukPerTableData> shopShipLukPerTableDatDic;
    // By shop index. `isTermShop` tests for an entry here, so being in this map is what makes a
    // shop a term shop.
    Table<ItemData> m_TermRwdTableData;
    // The days for the shops of the map above, under the same index.
    std::map<int, int> m_TermRwdTotalDay;

    // A single row, so there is no key.
    RowPtr<PeerageTimeTableData> peerageTimeTableData;
    Table<PeerageRankTableData> peerageRankTableDataDic;
    // The outer key is the reward group, the inner one the ranking.
    OrderedMap<int, Gathered<PeerageRankRewardTableData>> peerageRankRewardTableDatasDic;
    Gathered<PeerageRankAchieveRewardTableData> peerageRankAchieveRewardTableDataDic;
    Table<FriendshipTableData> friendshipTableDataDic;
    Table<GuildLevelTableData> guildLevelTableDic;
    std::map<ADKind, RowPtr<AdInfoData>> adInfoTableDataDic;
    Table<PushRewardData> pushRewardDataDic;
    // A plain list, for rows that are not looked up by a key.
    RowList<NoticeData> noticeTableDataList;

private:
    // Declared without its body, which is enough because the loaders take it by reference. Users
    // of this header need not know how rows are read.
    class Rows;

    void LoadGroundTableData(const Rows& rows);
    void LoadBuildingTableData(const Rows& rows);
    void LoadBuildTreeTableData(const Rows& rows);
    void LoadItemTableData(const Rows& rows);
    void LoadDecoBuildingTableData(const Rows& rows);
    void LoadPortTableData(const Rows& rows);
    void LoadShipTableData(const Rows& rows);
    void LoadShipPriceTableData(const Rows& rows);
    void LoadShipLukOptionTableData(const Rows& rows);
    void LoadStorageTableData(const Rows& rows);
    void LoadPortSlotTableData(const Rows& rows);
    void LoadConstValue(const Rows& rows);
    void LoadClientConstValue(const Rows& rows);
    void LoadCalculusTableData(const Rows& rows);
    void LoadUserLevelTableData(const Rows& rows);
    void LoadDevLevelTableData(const Rows& rows);
    void LoadTradeEventTableData(const Rows& rows);
    void LoadShipUpgradeTableData(const Rows& rows);
    void LoadBuildTreeLevelTableData(const Rows& rows);
    void LoadImmediateCompleteTableData(const Rows& rows);
    void LoadQuestTableData(const Rows& rows);
    void LoadQuestRewardTableData(const Rows& rows);
    void LoadQuestPassPriceTableData(const Rows& rows);
    void LoadDailyQuestRewardTableData(const Rows& rows);
    void LoadAttendanceRewardTableData(const Rows& rows);
    void LoadBuildHelpTableData(const Rows& rows);
    void LoadExchangeTableData(const Rows& rows);
    void LoadShopTableData(const Rows& rows);
    void LoadShopRewardTableData(const Rows& rows);
    void LoadPeerageRankTimeTableData(const Rows& rows);
    void LoadPeerageRankTableData(const Rows& rows);
    void LoadPeerageRankRewardTableData(const Rows& rows);
    void LoaPeerageRankAcheiveTableData(const Rows& rows);
    void LoadFriendshipTableData(const Rows& rows);
    void LoadShopLimitTableData(const Rows& rows);
    void LoadShopShipLukpersTableData(const Rows& rows);
    void LoadAdInfosTableData(const Rows& rows);
    void LoadPushRewardsTableData(const Rows& rows);
    void LoadPopupShopsTableData(const Rows& rows);
    void LoadShopProductIdsTableData(const Rows& rows);
    void LoadShipStoragePrice(const Rows& rows);
    void LoadGuildLevelTable(const Rows& rows);
    void LoadEvAttendTable(const Rows& rows);
    void LoadEvAttendRwdTable(const Rows& rows);
    void LoadTextDataTableData(const Rows& rows);
    void LoadTermRwdDataTableData(const Rows& rows);
    void LoadBuildBuyTimeTableData(const Rows& rows);
    void LoadLevelUpRewardTable(const Rows& rows);
};

} // namespace game
