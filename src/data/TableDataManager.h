#pragma once

#include "core/Singleton.h"
#include "data/ADKind.h"
#include "data/ItemType.h"
#include "data/rows/RowFwd.h"
#include "data/tables/ConstValueKind.h"

namespace game {

class DesignTables;
class ItemData;
class TableDownload;

/// The design tables. A lookup never fails: a missing key gives no row, 0, an empty text or an empty list. Lists are
/// copies, in the order of the table.
class TableDataManager : public Singleton<TableDataManager> {
public:
    TableDataManager();
    ~TableDataManager() override;

    /// Empties every table.
    void Init() override;
    /// Given the server's version times, loads every table from the cache or the server, then moves the title on.
    void LoadTableData(const Json& reply);
    /// Loads one table's rows; false when one of them could not be read.
    bool LoadGetReferenceDB(int tableIdx, const Json& rows);
    /// Has the table downloaded again when the language of the last load is next used.
    void DeletFileDBTime(int tableIdx);

    int GetConstValue(ConstValueKind kind) const;
    int GetClientConstValue(ClientConstKind kind) const;

    // Buildings, decorations and lands.
    RowPtr<BuildingBaseData> GetBuildingBaseData(ItemType type, int idx) const;
    RowList<BuildingBaseData> GetBuildingBaseDataList(ItemType type) const;
    int get_BuildTableIDByProductID(int productIdx) const;
    RowPtr<StorageTableData> GetStorageTableData(int level) const;
    RowPtr<ExchangeTableData> GetExchangeTableData(int level) const;
    RowPtr<BuildHelpTableData> GetBuildHelpTableData(int idx) const;
    RowPtr<BdBuyTmTableData> get_BuildBuyTime(ItemType type, int idx) const;
    /// Whether it is on sale now; a row without a sale window always is.
    bool check_BuildBuyTime(ItemType type, int idx) const;

    // The build tree, products, levels and timing.
    RowPtr<BuildTreeTableData> GetBuildTreeTableData(ProductType type, int idx) const;
    RowList<BuildTreeTableData> GetBuildTreeTableDataList(ProductType type) const;
    RowPtr<BuildTreeLevelTableData> GetBuildTreeLevelTableData(std::int64_t level) const;
    RowList<BuildTreeLevelTableData> GetBuildTreeLevelTableDataList() const;
    RowPtr<ItemTableData> GetItemTableData(int idx) const;
    RowPtr<ItemTableData> GetItemTableData(ProductType type, int idx) const;
    /// The products that the market sells.
    RowList<ItemTableData> GetStoreSellList(ProductType type) const;
    RowPtr<UserLevelTableData> GetUserLevelTableData(int level) const;
    RowPtr<DevLevelTableData> GetDevLevelTableData(int level) const;
    RowPtr<ImmediateCompleteTableData> GetImmediateCompleteTableData(int idx) const;
    /// The first band that covers the time, else the last.
    RowPtr<ImmediateCompleteTableData> GetImmediateCompleteTableData(double remainingMinutes) const;
    const OrderedMap<int, RowPtr<LevelUpRewardData>>& Level_RewardsDic() const;

    // Ports, ships and trade.
    RowList<PortTableData> GetPortTableDataList() const;
    RowPtr<PortTableData> GetPortTableData(int idx) const;
    /// The first port that is open at the level and has the specialty.
    int get_PortIdxBySpItem(int specialtyIdx, std::int64_t devLevel) const;
    std::string get_PortNameBySpItem(int specialtyIdx, std::int64_t devLevel) const;
    RowList<PortSlotTableData> GetPortSlotTableDataList(int slotCnt) const;
    /// How many docks can be open at the level.
    int GetPortOpenSlotMax(int devLevel) const;
    /// The level at which a dock opens.
    int GetPortOpelDevLevel(int slotCnt) const;
    RowPtr<ShipTableData> GetShipTableData(int idx) const;
    RowList<ShipPriceTableData> GetShipPriceTableDataList() const;
    RowList<ShipPriceTableData> GetShipPriceTableDataList(int shipIdx) const;
    RowPtr<ShipLukOptionTableData> GetShipLukOptionTableData(int optionIdx) const;
    RowPtr<ShipUpgradeTableData> GetShipUpgradeTableData(int level) const;
    RowPtr<TradeEventTableData> GetTradeEventTableData(int idx) const;
    /// The price of the next ship storage slot.
    int get_AddShipStoragePrice(int nowCnt) const;

    // Quests and attendance.
    RowPtr<QuestTableData> GetQuestTableData(int idx) const;
    RowPtr<QuestRewardTableData> GetQuestRewardTableData(int questIdx) const;
    RowPtr<QuestPassPriceTableData> GetQuestPassPriceTableData(int questIdx) const;
    RowPtr<DailyQuestRewardTableData> GetDailyQuestRewardTableData(int openDevLevel, DailyQuestKind kind,
                                                                   int questCode) const;
    RowList<AttendanceRewardTableData> GetAttendanceRewardTableDatas(int idx) const;
    RowPtr<AttendanceRewardTableData> GetAttendanceRewardTableData(int idx, int day) const;
    RowPtr<EvAttendTableData> get_EvAttendTableData(int eventIdx) const;
    RowList<EvAttendRewardTableData> GetEvAttendRwdTable(int eventIdx) const;
    std::string get_TextData(ServerTextCategory category, int idx) const;

    // Shops. A kind is the number of a `ShopType`.
    RowList<ShopTableData> GetShopTableDatas(int kind) const;
    RowPtr<ShopTableData> GetShopTableData(int kind, int shopIdx) const;
    int getCashShopIDXByProducID(std::string_view productId) const;
    RowPtr<ShopRewardTableData> GetShopRewardTableData(int idx) const;
    RowPtr<ShopShipLukPerTableData> GetShopShipLukPerTableData(int idx) const;
    /// Whether the package pays out daily; if so what, and for how long.
    bool isTermShop(int shopIdx) const;
    RowPtr<ItemData> get_TermItem(int shopIdx) const;
    int get_TermDays(int shopIdx) const;

    // Friends, the peerage, ads and push rewards.
    RowPtr<PeerageTimeTableData> GetPeerageTimeTableData() const;
    RowPtr<PeerageRankTableData> GetPeerageRankTableData(int idx) const;
    RowList<PeerageRankTableData> GetPeerageRankTableDatas() const;
    /// The bands of every reward group.
    OrderedMap<int, RowList<PeerageRankRewardTableData>> GetPeerageRankRewardDatasDic() const;
    RowPtr<PeerageRankAchieveRewardTableData> GetPeerageRankAchieveRewardTableData(int idx) const;
    RowPtr<FriendshipTableData> GetFriendshipTableData(int idx) const;
    RowPtr<AdInfoData> GetAdInfoData(ADKind kind) const;
    RowPtr<PushRewardData> GetPushRewardData(int pushIdx) const;

    // Image notices.
    void LoadNoticeTableData(const Json& list);
    RowList<NoticeData> GetNoticeDataList() const;
    /// Whether any notice is running now.
    bool CheckNoticeData() const;
    /// The setting that remembers the version of the notices last received.
    std::string GetCheckNewNoticeDataKey() const;

private:
    std::unique_ptr<DesignTables> tables_;
    std::shared_ptr<TableDownload> download_;
};

} // namespace game
