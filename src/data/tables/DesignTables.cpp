/*
 * Files the rows of the design tables into the maps of DesignTables. Load picks a loader by table,
 * wraps the rows in a Rows object and runs the loader, which chooses how rows are keyed, grouped
 * or merged. A row that throws is reported and skipped, and makes Load return false. Some loaders
 * also set limits in Define or pass data on to CalculusManager and InAppManager, so loading has
 * effects beyond this object. The tables that complete shops need the shops to be filed before
 * them.
 */
#include "data/tables/DesignTables.h"

#include "base/Faults.h"
#include "base/Log.h"
#include "core/CalculusManager.h"
#include "core/Define.h"
#include "core/MyDebug.h"
#include "data/rows/AdInfoData.h"
#include "data/rows/AttendanceRewardTableData.h"
#include "data/rows/BuildTreeTableData.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/Columns.h"
#include "data/rows/DecoTableData.h"
#include "data/rows/ExchangeTableData.h"
#include "data/rows/FriendshipTableData.h"
#include "data/rows/GuildLevelTableData.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/LandTableData.h"
#include "data/rows/LevelTableData.h"
#include "data/rows/PeerageRankTableData.h"
#include "data/rows/PortTableData.h"
#include "data/rows/PushRewardData.h"
#include "data/rows/QuestTableData.h"
#include "data/rows/ShipTableData.h"
#include "data/rows/ShopTableData.h"
#include "data/rows/StorageTableData.h"
#include "market/InAppManager.h"
#include "shell/PlatformManager.h"

#include <limits>

namespace game {

namespace {

/// Files a value under a key that must be new.
template <class Map, class Value>
void AddUnique(Map& map, int key, Value value) {
    // emplace keeps the row that is already there, so the first one wins. The throw ends in
    // EachWhole, which reports the later row and goes on. A key left in the map by an earlier load
    // counts as repeated too.
    if (!map.emplace(key, std::move(value)).second)
        throw std::runtime_error(Format("the key {0} is repeated", key));
}

template <class Row>
void AddByProductType(std::map<ProductType, DesignTables::Table<Row>>& tables, RowPtr<Row> row) {
    // Checked before the map is indexed, so that a bad type does not create a group of its own.
    // Both Basic and Unknown are accepted.
    if (row->ProductType < ProductType::Basic || row->ProductType > ProductType::Unknown)
        throw std::out_of_range(Format("the index {0} is of no product type", row->Idx));
    AddUnique(tables[row->ProductType], row->Idx, row);
}

/// Adds a reward to an entry, which is made from the arguments if this is its first.
template <class Entry, class... Args>
void Gather(std::shared_ptr<Entry>& entry, const ItemData& reward, const Args&... args) {
    // The entry is a reference to the map's slot, which indexing has just created empty for a new
    // key. Filling it here keeps null entries out of the map.
    if (!entry)
        entry = std::make_shared<Entry>(args...);
    entry->AddRewardItem(reward);
}

// Gives 0 for an empty map, and also when all keys are negative.
template <class Map>
int HighestKey(const Map& map) {
    int highest = 0;
    for (const auto& entry : map)
        highest = std::max(highest, static_cast<int>(entry.first));
    return highest;
}

} // namespace

/// The rows of one table, and the common ways to file them.
class DesignTables::Rows {
public:
    // Keeps a reference to the rows, which must outlive this object.
    Rows(ReferenceDBType table, const Json& rows) : table_(table), rows_(rows) {}

    /// Reports a row whose reader throws, and goes on. A reader takes all its columns before it changes anything.
    void EachWhole(const std::function<void(const Json&)>& read) const {
        int position = 0;
        for (const Json& row : rows_.Items()) {
            // Counted before the row is read, so reports number the rows from 1 and failed rows
            // keep their place in the count.
            ++position;
            try {
                read(row);
            } catch (const std::exception& error) {
                Faults::Report(Format("row {0} of the table {1}", position, table_), error.what());
                // One failure marks the table for good; later good rows do not reset it.
                whole_ = false;
            }
        }
    }

    /// No row has failed so far.
    bool IsWhole() const { return whole_; }

    // Gives each row a fresh decoder. A reader takes the columns from left to right, so the order
    // of its To calls is the table's layout.
    void Each(const std::function<void(JsonDecoder&)>& read) const {
        EachWhole([&](const Json& row) {
            JsonDecoder columns(row);
            read(columns);
        });
    }

    // Makes the row const before it is filed. Tables whose rows are changed later, such as the
    // shops, have to use Each instead.
    template <class Row>
    void Build(const std::function<void(RowPtr<Row>)>& file) const {
        Each([&](JsonDecoder& columns) { file(std::make_shared<const Row>(columns)); });
    }

    template <class Row, class Map, class Key>
    void Unique(Map& map, Key key) const {
        // std::invoke lets the key be a pointer to a member, such as &PortTableData::Idx, or a
        // function of the row, as the lands use.
        Build<Row>([&](RowPtr<Row> row) { AddUnique(map, std::invoke(key, *row), row); });
    }

    template <class Row>
    void Append(Groups<Row>& groups, int Row::*key) const {
        // The first row of a key creates its group, and the rows of a group keep their table
        // order.
        Build<Row>([&](RowPtr<Row> row) { groups[(*row).*key].push_back(row); });
    }

    /// A later row replaces an earlier one; `complaint`, if any, is logged when it does.
    template <class Row, class Map, class Key>
    void Replace(Map& map, Key Row::*key, std::string_view complaint = {}) const {
        Build<Row>([&](RowPtr<Row> row) {
            // insert_or_assign returns false in second when the key existed, and the new row is in
            // place by then. A replaced row does not count as a failure.
            if (!map.insert_or_assign((*row).*key, row).second && !complaint.empty())
                MyDebug::Log(complaint);
        });
    }

    /// Each level starts where the one before it ends.
    template <class Row>
    void Levels(Table<Row>& levels) const {
        // Rows must come in rising order. NeedExp values of 100 and 250 give the first level 0 to
        // 100 and the second 100 to 250, with a SectionExp of 150.
        std::int64_t prevExp = 0;
        Each([&](JsonDecoder& columns) {
            const auto level = std::make_shared<const Row>(columns, prevExp);
            AddUnique(levels, level->Level, level);
            // Reached only when the level was filed. After a failed row, the next level starts at
            // the end of the last good one.
            prevExp = level->NeedExp;
        });
    }

    template <class Kind>
    void Constants(std::map<Kind, int>& values) const {
        Each([&](JsonDecoder& columns) {
            // Taken in a statement of its own, because the order in which function arguments are
            // evaluated is not fixed and the kind's column comes first. A later row for the same
            // kind wins.
            const auto kind = columns.To<Kind>();
            values.insert_or_assign(kind, columns.To<int>());
        });
    }

private:
    ReferenceDBType table_;
    const Json& rows_;
    // Mutable because the reading methods are const and loaders receive the object as const.
    mutable bool whole_ = true;
};

// Returns whether all rows were read. The good rows stay filed even when the result is false.
bool DesignTables::Load(ReferenceDBType table, const Json& rows) {
    using Type = ReferenceDBType;
    static const std::map<Type, void (DesignTables::*)(const Rows&)> loaders{
        {Type::Grounds, &DesignTables::LoadGroundTableData},
        {Type::Builds, &DesignTables::LoadBuildingTableData},
        {Type::Build_Trees, &DesignTables::LoadBuildTreeTableData},
        {Type::Items, &DesignTables::LoadItemTableData},
        {Type::Decos, &DesignTables::LoadDecoBuildingTableData},
        {Type::Ports, &DesignTables::LoadPortTableData},
        {Type::Ships, &DesignTables::LoadShipTableData},
        {Type::Ship_Prices, &DesignTables::LoadShipPriceTableData},
        {Type::Ship_Luk_Option, &DesignTables::LoadShipLukOptionTableData},
        {Type::Storages, &DesignTables::LoadStorageTableData},
        {Type::Port_Slots, &DesignTables::LoadPortSlotTableData},
        {Type::Const_Values, &DesignTables::LoadConstValue},
        {Type::Client_Const_Values, &DesignTables::LoadClientConstValue},
        {Type::Calculus_Datas, &DesignTables::LoadCalculusTableData},
        {Type::User_Levels, &DesignTables::LoadUserLevelTableData},
        {Type::Dev_Levels, &DesignTables::LoadDevLevelTableData},
        {Type::Trade_Events, &DesignTables::LoadTradeEventTableData},
        {Type::Ship_Upgrade, &DesignTables::LoadShipUpgradeTableData},
        {Type::Build_Trees_Level, &DesignTables::LoadBuildTreeLevelTableData},
        {Type::Immediate_Complete, &DesignTables::LoadImmediateCompleteTableData},
        {Type::Quests, &DesignTables::LoadQuestTableData},
        {Type::Quest_Rewards, &DesignTables::LoadQuestRewardTableData},
        {Type::Quest_Pass_Prices, &DesignTables::LoadQuestPassPriceTableData},
        {Type::Daily_Quest_Reward, &DesignTables::LoadDailyQuestRewardTableData},
        {Type::Attend_Rewards, &DesignTables::LoadAttendanceRewardTableData},
        {Type::Build_Helps, &DesignTables::LoadBuildHelpTableData},
        {Type::Exchanges, &DesignTables::LoadExchangeTableData},
        {Type::Shops, &DesignTables::LoadShopTableData},
        {Type::Shop_Rwds, &DesignTables::LoadShopRewardTableData},
        {Type::Rank_Tiems, &DesignTables::LoadPeerageRankTimeTableData},
        {Type::Ranks, &DesignTables::LoadPeerageRankTableData},
        {Type::Rank_Rewards, &DesignTables::LoadPeerageRankRewardTableData},
        {Type::Rank_Achieve_Rwds, &DesignTables::LoaPeerageRankAcheiveTableData},
        {Type::Friendships, &DesignTables::LoadFriendshipTableData},
        {Type::ShopsLimits, &DesignTables::LoadShopLimitTableData},
        {Type::ShopShipLukpers, &DesignTables::LoadShopShipLukpersTableData},
        {Type::AdInfos, &DesignTables::LoadAdInfosTableData},
        {Type::PushRewards, &DesignTables::LoadPushRewardsTableData},
        {Type::PopupShops, &DesignTables::LoadPopupShopsTableData},
        {Type::ShopProductIds, &DesignTables::LoadShopProductIdsTableData},
        {Type::ShipStoragePrice, &DesignTables::LoadShipStoragePrice},
        {Type::GuildLevelTable, &DesignTables::LoadGuildLevelTable},
        {Type::EvAttendTable, &DesignTables::LoadEvAttendTable},
        {Type::EvAttendRwdTable, &DesignTables::LoadEvAttendRwdTable},
        {Type::TextData, &DesignTables::LoadTextDataTableData},
        {Type::TermRewardData, &DesignTables::LoadTermRwdDataTableData},
        {Type::BuildBuyTm, &DesignTables::LoadBuildBuyTimeTableData},
        {Type::Level_Rewards, &DesignTables::LoadLevelUpRewardTable},
    };
    // The result points to the map's value, itself a pointer to a member function, hence the
    // double dereference in the call below.
    const auto* loader = FindValue(loaders, table);
    if (!loader) {
        Log::Error("LoadGetReferenceDB:" + EnumName(table));
        // A table without a loader is logged but counts as loaded, so it does not make the load
        // fail.
        return true;
    }
    const Rows read(table, rows);
    (this->**loader)(read);
    // Has a meaning only after the loader has run, since the flag starts as true.
    return read.IsWhole();
}

// These tables change shops that are already filed and skip a row whose shop is not found, so
// Shops has to be loaded first.
bool DesignTables::CompletesShops(ReferenceDBType table) {
    return table == ReferenceDBType::ShopsLimits || table == ReferenceDBType::PopupShops ||
           table == ReferenceDBType::ShopProductIds;
}

// Constants and formulas.

void DesignTables::LoadConstValue(const Rows& rows) {
    rows.Constants(constValueDic);
}

void DesignTables::LoadClientConstValue(const Rows& rows) {
    rows.Constants(clientConstValueDic);
}

void DesignTables::LoadCalculusTableData(const Rows& rows) {
    JsonList formulas;
    // The elements of a braced list are evaluated from left to right, so the number's column is
    // taken before the text's.
    rows.Each([&](JsonDecoder& row) { formulas.push_back(Json::List({row.To<int>(), row.To<std::string>()})); });
    // The formulas are handed over in one call, without the rows that failed.
    CalculusManager::Instance().RecvServerData(formulas);
}

// Buildings, decorations and lands.

void DesignTables::LoadGroundTableData(const Rows& rows) {
    // Land rows carry no index.
    auto& lands = buildingBaseDataDic[ItemType::Lands];
    // Numbers the lands from 0 in table order. The key is asked for only after a row has been
    // read, so a failed row uses up no number.
    int position = 0;
    rows.Unique<LandTableData>(lands, [&](const LandTableData&) { return position++; });
}

void DesignTables::LoadBuildingTableData(const Rows& rows) {
    // Lands, buildings and decorations have a map each, so an index has to be unique only within
    // its own item type.
    rows.Unique<BuildingTableData>(buildingBaseDataDic[ItemType::Builds], &BuildingTableData::Idx);
}

void DesignTables::LoadDecoBuildingTableData(const Rows& rows) {
    rows.Unique<DecoTableData>(buildingBaseDataDic[ItemType::Decos], &DecoTableData::Idx);
}

void DesignTables::LoadStorageTableData(const Rows& rows) {
    rows.Unique<StorageTableData>(storageTableDataDic, &StorageTableData::Level);
    // Taken from the filed rows, so it must follow them. Levels 1 to 9 give a maximum of 9.
    Define::StorageLevelMax = HighestKey(storageTableDataDic);
}

void DesignTables::LoadExchangeTableData(const Rows& rows) {
    rows.Unique<ExchangeTableData>(exchangeTableDataDic, &ExchangeTableData::Level);
    Define::ExchangeLevelMax = HighestKey(exchangeTableDataDic);
}

void DesignTables::LoadBuildHelpTableData(const Rows& rows) {
    rows.Unique<BuildHelpTableData>(buildHelpTableDataDic, &BuildHelpTableData::TableIdx);
}

void DesignTables::LoadBuildBuyTimeTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        // Braces fix the order here as well: first the type, then the number. The row's
        // constructor goes on from the third column with the same decoder.
        const std::pair key{row.To<ItemType>(), row.To<int>()};
        m_buildBuyTime.insert_or_assign(key, std::make_shared<const BdBuyTmTableData>(row));
    });
}

// The build tree, products, levels and timing.

void DesignTables::LoadBuildTreeTableData(const Rows& rows) {
    // The index is the key inside the group of a product type, so two types may use the same one.
    rows.Build<BuildTreeTableData>([&](auto node) { AddByProductType(buildTreeTableDataDic, node); });
}

void DesignTables::LoadBuildTreeLevelTableData(const Rows& rows) {
    rows.Unique<BuildTreeLevelTableData>(buildTreeLevelTableDataDic, &BuildTreeLevelTableData::Level);
    Define::BuildTreeLevelMax = HighestKey(buildTreeLevelTableDataDic);
}

void DesignTables::LoadItemTableData(const Rows& rows) {
    rows.Build<ItemTableData>([&](auto product) { AddByProductType(itemTableDataDic, product); });
}

void DesignTables::LoadUserLevelTableData(const Rows& rows) {
    // Each level takes its start from the row before it, so these rows cannot go through Unique,
    // whose rows are built from their own columns alone.
    rows.Levels(userLevelTableDataDic);
    Define::UserLevelMax = HighestKey(userLevelTableDataDic);
}

void DesignTables::LoadDevLevelTableData(const Rows& rows) {
    rows.Levels(devLevelTableDataDic);
    Define::DevLevelMax = HighestKey(devLevelTableDataDic);
}

void DesignTables::LoadImmediateCompleteTableData(const Rows& rows) {
    rows.Unique<ImmediateCompleteTableData>(immediateCompleteDic, &ImmediateCompleteTableData::Idx);
}

void DesignTables::LoadLevelUpRewardTable(const Rows& rows) {
    // LvRwdIdx also picks the bit that marks the reward as claimed, so two rewards must not share
    // one.
    rows.Unique<LevelUpRewardData>(Level_RewardsDic, &LevelUpRewardData::LvRwdIdx);
}

// Ports, ships and trade.

void DesignTables::LoadPortTableData(const Rows& rows) {
    rows.Unique<PortTableData>(portTableDataDic, &PortTableData::Idx);
}

void DesignTables::LoadPortSlotTableData(const Rows& rows) {
    // A dock can have several rows, one for each way to pay. The highest SlotCnt among them is the
    // number of docks.
    rows.Append(portSlotTableDataDic, &PortSlotTableData::SlotCnt);
    Define::DockyardCntMax = HighestKey(portSlotTableDataDic);
}

void DesignTables::LoadShipTableData(const Rows& rows) {
    rows.Unique<ShipTableData>(shipTableDataDic, &ShipTableData::Idx);
}

void DesignTables::LoadShipPriceTableData(const Rows& rows) {
    // The table order inside a ship's group matters, as SellPrice takes the first gold price it
    // meets.
    rows.Append(shipPriceTableDataDic, &ShipPriceTableData::ShipTableIdx);
}

void DesignTables::LoadShipLukOptionTableData(const Rows& rows) {
    rows.Unique<ShipLukOptionTableData>(shipLukOptionTableDataDic, &ShipLukOptionTableData::OptionIdx);
}

void DesignTables::LoadShipUpgradeTableData(const Rows& rows) {
    rows.Unique<ShipUpgradeTableData>(shipUpgradeTableDataDic, &ShipUpgradeTableData::Level);
    // Starts over, so that a shorter table can lower the limit.
    Define::ShipUpgradeLevelMax = 0;
    for (const auto& [level, upgrade] : shipUpgradeTableDataDic) {
        // Only levels with a Speed factor above 0 count: if levels 1 to 10 exist and level 10 has
        // 0, the limit is 9. The lookup finds its entry because the row's reader fills it.
        if (upgrade->LevelPriceValueDic.at(ShipUpgradeOptionType::Speed) > 0)
            Define::ShipUpgradeLevelMax = std::max(Define::ShipUpgradeLevelMax, level);
    }
}

void DesignTables::LoadShipStoragePrice(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        const int slot = row.To<int>();
        const int price = row.To<int>();
        // Comes before the limits, so that a repeated slot throws without moving them.
        AddUnique(shipStoragePriceDic, slot, price);
        // Rows must come in rising slot order, since the last match stays. Prices of 0, 0 and 50
        // for slots 1, 2 and 3 give a minimum of 2 and a maximum of 3.
        if (price == 0)
            Define::ShipStorageSlotMin = slot;
        Define::ShipStorageSlotMax = slot;
    });
}

void DesignTables::LoadTradeEventTableData(const Rows& rows) {
    rows.Unique<TradeEventTableData>(tradeEventTableDataDic, &TradeEventTableData::Idx);
}

// Quests and attendance.

void DesignTables::LoadQuestTableData(const Rows& rows) {
    rows.Unique<QuestTableData>(questTableDataDic, &QuestTableData::TableIdx);
}

void DesignTables::LoadQuestRewardTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        const QuestRewardTableData reward(row);
        // The first row of a quest is copied as its entry, and its own reward then goes into the
        // list like those of later rows. RewardItem therefore stays that of the first row.
        Gather(questRewardTableDataDic[reward.QuestTableIdx], reward.RewardItem, reward);
    });
}

void DesignTables::LoadQuestPassPriceTableData(const Rows& rows) {
    // A later price for the same quest replaces the earlier one without a message.
    rows.Replace(questPassPriceTableDataDic, &QuestPassPriceTableData::QuestTableIdx);
}

void DesignTables::LoadDailyQuestRewardTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        const DailyQuestRewardTableData reward(row);
        // All three values form the key, so rows are gathered only when level, kind and code
        // agree.
        Gather(dailyQuestRewardTableDataDic[{reward.OpenDevLevel, reward.Kind, reward.QuestIdxCode}], reward.RewardItem,
               reward);
    });
}

void DesignTables::LoadAttendanceRewardTableData(const Rows& rows) {
    rows.Append(attendanceRewardTableDataDic, &AttendanceRewardTableData::Idx);
}

void DesignTables::LoadEvAttendTable(const Rows& rows) {
    rows.Unique<EvAttendTableData>(m_EvAttendTableData, &EvAttendTableData::evAttendIndex);
}

void DesignTables::LoadEvAttendRwdTable(const Rows& rows) {
    // One event has many rows, kept in table order under its index.
    rows.Append(m_EvAttendRewardTableData, &EvAttendRewardTableData::attendIndex);
}

void DesignTables::LoadTextDataTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        const std::pair key{row.To<ServerTextCategory>(), row.To<int>()};
        // A later text with the same category and number replaces the earlier one.
        TextDataTableDatasDic.insert_or_assign(key, row.To<std::string>());
    });
}

// Shops.

void DesignTables::LoadShopTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        // Not const, because the limit, popup and product id tables still have to change it.
        const auto shop = std::make_shared<ShopTableData>(row);
        AddUnique(shopTableDataDic, shop->Idx, shop);
        // Both maps share the one object, so later changes show in both. A repeated index has
        // thrown by now and does not reach the list; 60012 is listed under 6.
        shopTableDatasDic[ShopTableData::KindOf(shop->Idx)].emplace_back(shop);
    });
}

void DesignTables::LoadShopRewardTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        const int idx = row.To<int>();
        // In this table alone, the type comes last.
        ItemData reward = ReadItem(row, ItemType::None);
        reward.ItemType = row.To<ItemType>();
        // Only the index is needed to make the entry; further rows of the same shop add to its
        // list.
        Gather(shopRewardTableDataDic[idx], reward, idx);
    });
}

void DesignTables::LoadShopLimitTableData(const Rows& rows) {
    // Takes the whole row, because SetPurLimitData makes its own decoder. The one below reads only
    // the index, to find the shop.
    rows.EachWhole([&](const Json& row) {
        if (const auto shop = ValueOr(shopTableDataDic, JsonDecoder(row).To<int>()))
            shop->SetPurLimitData(row);
    });
}

void DesignTables::LoadPopupShopsTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        // Sets the same LimitCnt as the limit table, so whichever of the two is loaded later
        // decides it.
        if (const auto shop = ValueOr(shopTableDataDic, row.To<int>()))
            shop->SetLimitCnt(row.To<int>());
    });
}

void DesignTables::LoadShopProductIdsTableData(const Rows& rows) {
    auto& store = InAppManager::Instance();
    // Drops the ids of an earlier load before the new ones are added.
    store.RemoveAllProductIDs();
    rows.Each([&](JsonDecoder& row) {
        const auto shop = ValueOr(shopTableDataDic, row.To<int>());
        // The market's column is taken only when the shop exists. The return ends this row alone,
        // and the next one is read as usual.
        if (!shop || row.To<int>() != PlatformManager::Instance().MarketId)
            return;
        shop->SetProductId(row.To<std::string>());
        // Must follow SetProductId, since InStore looks at the id just set. An id of "0" is kept
        // in the shop but not given to the store.
        if (shop->InStore())
            store.AddProductID(shop->ProductID);
    });
    // Runs after the loop, when the ids are complete. Failed rows do not prevent it, as their
    // exceptions are caught row by row.
    store.InitPlugin();
}

void DesignTables::LoadShopShipLukpersTableData(const Rows& rows) {
    rows.Build<ShopShipLukPerTableData>([&](auto chances) {
        // Keeps the first row and only logs a repeat. Unlike AddUnique it does not throw, so the
        // table still counts as whole.
        if (!shopShipLukPerTableDatDic.emplace(chances->Idx, chances).second)
            MyDebug::LogError("상점 배 확률 정보 중복");
    });
}

void DesignTables::LoadTermRwdDataTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        const int shopIdx = row.To<int>();
        const int days = row.To<int>();
        // The item is read before either map is changed, so a row that fails leaves both as they
        // were and their keys stay the same.
        m_TermRwdTableData.insert_or_assign(shopIdx, std::make_shared<const ItemData>(ReadItem(row)));
        m_TermRwdTotalDay[shopIdx] = days;
    });
}

// Friends, the peerage, guilds, ads and push rewards.

void DesignTables::LoadFriendshipTableData(const Rows& rows) {
    // Starts over, so that a value from an earlier load cannot outlast its table.
    Define::HeartCntMax = 0;
    int prevExp = 0;
    rows.Each([&](JsonDecoder& row) {
        // As in Levels, the level before gives the start, so rows must come in rising order. Here
        // a repeated index replaces the earlier row instead of throwing.
        const auto level = std::make_shared<const FriendshipTableData>(row, prevExp);
        friendshipTableDataDic[level->Idx] = level;
        prevExp = level->Exp;
        Define::HeartCntMax = std::max(Define::HeartCntMax, level->HeartCnt);
    });
    Define::FriendshipMax = HighestKey(friendshipTableDataDic);
}

void DesignTables::LoadPeerageRankTimeTableData(const Rows& rows) {
    // There is one clock; if the table has several rows, the last one stays.
    rows.Build<PeerageTimeTableData>([&](auto clock) { peerageTimeTableData = clock; });
}

void DesignTables::LoadPeerageRankTableData(const Rows& rows) {
    rows.Unique<PeerageRankTableData>(peerageRankTableDataDic, &PeerageRankTableData::Idx);
}

void DesignTables::LoadPeerageRankRewardTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        const int group = row.To<int>();
        const ItemData reward = ReadItem(row);
        const int ranking = row.To<int>();
        // Rows with the same group and ranking are one band with several rewards.
        Gather(peerageRankRewardTableDatasDic[group][ranking], reward, group, ranking);
    });
    // A band ends just before the next one starts, which is known only once all rows are filed.
    // Bands starting at 1, 2 and 4 end at 1, 3 and NoEnd. The bands have to be walked in rising
    // order of ranking.
    for (const auto& [group, bands] : peerageRankRewardTableDatasDic) {
        // Reset for each group, so that the last band of one is not ended by the first of the
        // next.
        PeerageRankRewardTableData* previous = nullptr;
        for (const auto& [ranking, band] : bands) {
            // A damaged table may start a later band at the lowest number, where there is none below to end at.
            if (previous)
                previous->SetEndRaning(ranking > std::numeric_limits<int>::min() ? ranking - 1 : ranking);
            previous = band.get();
        }
    }
}

void DesignTables::LoaPeerageRankAcheiveTableData(const Rows& rows) {
    rows.Each([&](JsonDecoder& row) {
        const int idx = row.To<int>();
        const ItemData reward = ReadItem(row);
        // Gathers all rewards of a rank under its index, whatever the order of the rows.
        Gather(peerageRankAchieveRewardTableDataDic[idx], reward, idx);
    });
}

void DesignTables::LoadGuildLevelTable(const Rows& rows) {
    rows.Unique<GuildLevelTableData>(guildLevelTableDic, &GuildLevelTableData::guildLevel);
}

void DesignTables::LoadAdInfosTableData(const Rows& rows) {
    // The last row for an ad type wins and the repeat is logged, but Load still reports the table
    // as whole.
    rows.Replace(adInfoTableDataDic, &AdInfoData::type, "광고 키 중복");
}

void DesignTables::LoadPushRewardsTableData(const Rows& rows) {
    rows.Replace(pushRewardDataDic, &PushRewardData::PushIdx, "푸쉬 키 중복");
}

} // namespace game
