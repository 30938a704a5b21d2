// The local server's design tables, as the client reads them. A faulty row or a missing name fails these by itself.
#include "core/CalculusManager.h"
#include "core/Define.h"
#include "core/TextData.h"
#include "data/rows/AttendanceRewardTableData.h"
#include "data/rows/BuildTreeTableData.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/DecoTableData.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/LandTableData.h"
#include "data/rows/LevelTableData.h"
#include "data/rows/PeerageRankTableData.h"
#include "data/rows/PortTableData.h"
#include "data/rows/QuestTableData.h"
#include "data/rows/ShipTableData.h"
#include "data/rows/ShopTableData.h"
#include "data/rows/StorageTableData.h"
#include "engine/resources/Resources.h"
#include "tests/data/DataFixtures.h"

#include <ranges>
#include <set>

namespace game {
namespace {

using testing::UnorderedElementsAreArray;

// Basic stands first because the other trees open only after points have been spent in it.
constexpr std::array Trees = {ProductType::Basic, ProductType::Food, ProductType::Grocery};
// A workshop and its product differ by this much: 1001 makes 1101.
constexpr int ProductOffset = 100;

// Turns the base rows of one kind into their own row type. The caller must name the type that
// belongs to the kind.
template <class Row>
RowList<Row> RowsOf(ItemType type) {
    RowList<Row> rows;
    for (const auto& row : Tables().GetBuildingBaseDataList(type))
        rows.push_back(row.template As<Row>());
    return rows;
}

// Matches in both directions: a row without an entry in the map fails, and so does an entry
// without a row. Order does not matter.
template <class Map>
auto HasKeysOf(const Map& map) {
    const auto keys = std::views::keys(map);
    return UnorderedElementsAreArray(keys.begin(), keys.end());
}

bool Exists(ItemType type, int idx) {
    // The result is dropped on purpose; the call is made for the fault that a missing name raises.
    // For UserGoods this is the only check.
    TextData::GetItemTypeText(type, idx);
    switch (type) {
    case ItemType::UserGoods:
        return true;
    case ItemType::Products:
        return bool(Tables().GetItemTableData(idx));
    case ItemType::Ships:
        return bool(Tables().GetShipTableData(idx));
    case ItemType::Ports:
        return bool(Tables().GetPortTableData(idx));
    default:
        return bool(Tables().GetBuildingBaseData(type, idx));
    }
}

// An empty list fails too, so a reward that gives nothing is caught. The lookup comes before the
// count, so names are checked even for a count of zero.
void ExpectReal(const std::vector<ItemData>& items) {
    EXPECT_FALSE(items.empty());
    for (const ItemData& item : items)
        EXPECT_TRUE(Exists(item.ItemType, item.Idx) && item.Cnt > 0) << testing::PrintToString(item);
}

/// A reward names a row of luck chances, not one of the luck options that a ship ends up with.
void ExpectRealChances(int shipLukIdx) {
    // Zero stands for no row of chances and is allowed.
    EXPECT_TRUE(shipLukIdx == 0 || Tables().GetShopShipLukPerTableData(shipLukIdx)) << shipLukIdx;
}

// Recipe slots that are not used have the index 0; they are removed from a copy, and the row stays
// as it is.
std::vector<ItemData> InputsOf(const BuildingTableData& building) {
    std::vector<ItemData> inputs = building.NeedProductItemList;
    std::erase_if(inputs, [](const ItemData& input) { return input.Idx == 0; });
    return inputs;
}

// The price of one piece times the count; the product must have a row, or the lookup has nothing
// to read.
std::int64_t PriceOf(const ItemData& products) {
    return Tables().GetItemTableData(products.Idx)->BuyItem.Cnt * products.Cnt;
}

/// The gold that one run takes when everything behind it is made from bought materials. Fails on a circular recipe.
double CostOfRun(int buildingIdx, int depth = 0) {
    // A recipe that needs its own product would recurse without end; this depth turns that into an
    // exception.
    if (depth > 20)
        throw std::runtime_error("a circular recipe");
    double cost = 0;
    for (const ItemData& input :
         InputsOf(*Tables().GetBuildingBaseData(ItemType::Builds, buildingIdx).As<BuildingTableData>())) {
        // An index here marks a material that is bought, so its price ends the recursion. Other
        // inputs are made by a workshop and are costed through its own recipe.
        if (Tables().GetItemTableData(input.Idx)->NeedBuildTreeIdx != 0) {
            cost += static_cast<double>(PriceOf(input));
            continue;
        }
        const auto maker =
            Tables().GetBuildingBaseData(ItemType::Builds, input.Idx - ProductOffset).As<BuildingTableData>();
        // Only the share that is used counts: if a run of the maker costs 100 and gives 5 pieces,
        // an input of 2 adds 40.
        cost += CostOfRun(maker->Idx, depth + 1) * static_cast<double>(input.Cnt) /
                static_cast<double>(maker->ProductItem.Cnt);
    }
    return cost;
}

// Spends one point on the first node that can take it, trying the trees in their order. The result
// is false when no node is open.
bool RaiseAnyOpenNode() {
    for (const ProductType tree : Trees) {
        // Below 10 points in Basic the other trees are closed, and since Basic was tried first,
        // nothing is left to try.
        if (tree != ProductType::Basic && Player().GetUserBuildTreeTypePoint(ProductType::Basic) < 10)
            return false;
        for (const auto& node : Tables().GetBuildTreeTableDataList(tree)) {
            // A reference into the player's own record, so the increment below is kept for later
            // calls.
            std::int64_t& points = Player().GetUserBuildTree(tree, node->Idx)->Cnt;
            if (points < Define::BuildTreeLevelMax && node->CheckNeedBuildTree(2) && node->CheckBuildTreeDepth()) {
                ++points;
                return true;
            }
        }
    }
    return false;
}

class ShippedTablesTest : public testing::Test {
protected:
    // The members are built before this body runs, so resources and scene exist when texts and
    // tables are loaded.
    ShippedTablesTest() {
        TextData::Init(LanguageCode::en);
        LoadShippedTables();
    }

    Resources resources_;
    Scene scene_;
    // The server's own rows, for values that the tests read by column name and not through the
    // client's row types.
    const server::Tables& source_ = ShippedTables();
};

TEST_F(ShippedTablesTest, TheTownFitsTheClientsPicturesAndRefersOnlyToWhatExists) {
    const auto buildings = RowsOf<BuildingTableData>(ItemType::Builds);
    EXPECT_THAT(Column(buildings, &BuildingTableData::Idx), HasKeysOf(Define::ImgBuildPos));
    // Places taken in the trees; a second node on the same tree, step and location makes emplace
    // return false.
    std::set<std::tuple<ProductType, int, int>> cells;
    for (const auto& building : buildings) {
        SCOPED_TRACE(building->GetItemTypeName());
        EXPECT_EQ(building->ProductItem.Idx, building->Idx + ProductOffset);
        EXPECT_TRUE(Tables().GetBuildHelpTableData(building->Idx));
        ExpectReal({building->ProductItem});
        ExpectReal(InputsOf(*building));
        for (const ItemData& input : InputsOf(*building)) {
            const auto item = Tables().GetItemTableData(building->ProductType, input.Idx);
            const int unlockedBy = item->NeedBuildTreeIdx;
            // A bought material names the building that unlocks it, while a made one must have its
            // workshop 100 below its index.
            EXPECT_TRUE(Exists(ItemType::Builds, unlockedBy != 0 ? unlockedBy : input.Idx - ProductOffset));
            // What is bought for a run is charged, as its panel says.
            EXPECT_TRUE(unlockedBy == 0 || item->BuyItem.Cnt > 0) << input.Idx;
        }

        const auto node = Tables().GetBuildTreeTableData(building->ProductType, building->Idx);
        EXPECT_TRUE(cells.emplace(node->ProductType, node->Step, node->Location).second);
        // Unused prerequisites are 0, and the filter with identity skips them.
        for (const int need : node->NeedIdxList | std::views::filter(std::identity())) {
            const auto prerequisite = Tables().GetBuildTreeTableData(node->ProductType, need);
            // A prerequisite sits exactly one step earlier and at most one place aside: a node at
            // step 3, location 2 may need step 2, locations 1 to 3.
            EXPECT_TRUE(prerequisite->Step == node->Step - 1 && std::abs(prerequisite->Location - node->Location) <= 1);
        }
    }

    const auto decorations = RowsOf<DecoTableData>(ItemType::Decos);
    EXPECT_THAT(Column(decorations, &DecoTableData::Idx), HasKeysOf(Define::ImgDecoPos));
    for (const auto& decoration : decorations) {
        SCOPED_TRACE(decoration->GetItemTypeName());
        EXPECT_LE(decoration->UnlockLevel, Define::UserLevelMax);
        // A decoration that raises development points must be 2 wide; any other kind needs a
        // production time above zero.
        EXPECT_TRUE(decoration->DecoKind == DecoKind::DevPointProductionUp ? decoration->Width == 2
                                                                           : decoration->ProductTime > TimeSpan());
    }
    for (const auto& land : RowsOf<LandTableData>(ItemType::Lands))
        EXPECT_TRUE(Define::TileSizeDecoDataDic.contains(land->Width) && land->OpenDevLevel <= Define::DevLevelMax);
    // The highest level must equal the number of picture offsets, or the last levels would fall
    // back to no offset.
    EXPECT_EQ(Define::StorageLevelMax, std::ssize(Define::ImgStoragePos));
    EXPECT_EQ(Define::ExchangeLevelMax, std::ssize(Define::ImgExchangePos));
}

TEST_F(ShippedTablesTest, TheSeaFitsTheChartAndRefersOnlyToWhatExists) {
    const auto ports = Tables().GetPortTableDataList();
    EXPECT_THAT(Column(ports, &PortTableData::Idx), HasKeysOf(Define::TradeMapRootDataDic));
    // Port 1 is the start of the routes and is skipped below by its position, so it has to come
    // first.
    EXPECT_EQ(ports.at(0)->Idx, 1);
    for (const auto& port : ports | std::views::drop(1)) {
        SCOPED_TRACE(TextData::GetItemTypeText(ItemType::Ports, port->Idx));
        // The table counts y downwards and the chart upwards, hence the minus sign. The first
        // point of a route is the port itself.
        EXPECT_EQ(Vec2(port->PosX, -port->PosY), Define::TradeMapRootDataDic.at(port->Idx).front());
        EXPECT_TRUE(Exists(ItemType::Products, port->SpecialtiesIdx) &&
                    Exists(ItemType::Products, port->PreferredProductIdx));
        EXPECT_LE(port->OpenDevLevel, Define::DevLevelMax);
    }
    for (const int ship : std::views::keys(Define::ShipTradePos))
        EXPECT_TRUE(Exists(ItemType::Ships, ship) && Tables().GetShipTableData(ship)->SellPrice() > 0) << ship;
    for (const auto& price : Tables().GetShipPriceTableDataList())
        EXPECT_TRUE(Exists(ItemType::Ships, price->ShipTableIdx) && price->UnlockLevel <= Define::UserLevelMax);
}

TEST_F(ShippedTablesTest, QuestsShopsAndRewardsReferOnlyToWhatExists) {
    // Quest kinds whose first index names an item. Kinds that are not listed here are not checked
    // for a subject.
    const std::map<QuestKind, ItemType> subjects = {{QuestKind::Building, ItemType::Builds},
                                                    {QuestKind::BuildingDeco, ItemType::Decos},
                                                    {QuestKind::MakeShip, ItemType::Ships},
                                                    {QuestKind::Trade, ItemType::Products},
                                                    {QuestKind::Production, ItemType::Products}};
    // The indexes come from the server's rows, and the quest itself is then looked up as the
    // client does it.
    for (const server::Row& row : source_["Quests"].Rows) {
        const auto quest = Tables().GetQuestTableData(row.Int("TableIdx"));
        SCOPED_TRACE(quest->TableIdx);
        EXPECT_TRUE(TextData::GetQuestTextData(quest->TableIdx) && TextData::GetQuestKindTextData(quest->Kind));
        EXPECT_TRUE(!subjects.contains(quest->Kind) || Exists(subjects.at(quest->Kind), quest->KindIdxList[0]));
        // A trade quest carries a second index, the port to trade with.
        EXPECT_TRUE(quest->Kind != QuestKind::Trade || Exists(ItemType::Ports, quest->KindIdxList[1]));
        ExpectReal(Tables().GetQuestRewardTableData(quest->TableIdx)->RewardItemList);
    }

    for (const ShopType kind : base::EnumValues<ShopType>()) {
        for (const auto& shop : Tables().GetShopTableDatas(static_cast<int>(kind))) {
            SCOPED_TRACE(shop->Idx);
            ExpectReal(Tables().GetShopRewardTableData(shop->Idx)->RewardItems);
            // Bonus shops may lack a package text; the others need one.
            EXPECT_TRUE(shop->isBonusShop() || !TextData::GetText(TextCategory::Package, shop->Idx).empty());
            EXPECT_TRUE(kind != ShopType::Package || shop->BuyEndTime > shop->BuyStartTime)
                << "it would never be listed";
            ExpectRealChances(shop->ShipLukIdx);
        }
    }
    // The free package must really cost nothing.
    EXPECT_EQ(Tables().GetShopTableData(static_cast<int>(ShopType::Package), Define::FreePackageItemIdx)->NeedItem.Cnt,
              0);

    for (const auto& [idx, reward] : Tables().Level_RewardsDic()) {
        ExpectReal({reward->RwdItemData});
        ExpectRealChances(reward->ShipLukIdx);
    }
    for (const auto& day : Tables().GetAttendanceRewardTableDatas(1))
        ExpectReal({day->RewardItem});
    for (const auto& day : Tables().GetEvAttendRwdTable(1)) {
        ExpectReal({day->rewardItemData});
        ExpectRealChances(day->shipLuckIdx);
    }
    for (const auto& rank : Tables().GetPeerageRankTableDatas())
        ExpectReal(Tables().GetPeerageRankAchieveRewardTableData(rank->Idx)->RewardItems);
}

TEST_F(ShippedTablesTest, TheLeagueLinesReadAsPromotionAndDemotion) {
    // The ranking draws a line as promotion when its place is below 10 and as demotion when above.
    constexpr int LinePlace = 10;
    const auto ranks = Tables().GetPeerageRankTableDatas();
    // Starts at 1 because each round looks at the rank before.
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        const auto& next = *ranks[i];
        // A rank is checked only if the one before it has no NeedProceeds.
        if (ranks[i - 1]->NeedProceeds != 0)
            continue;
        SCOPED_TRACE(next.Idx);
        EXPECT_GE(next.UpRank, 1);
        EXPECT_LT(next.UpRank, LinePlace);
        // Zero means that there is no line for demotion. The place 10 itself would read as
        // neither, so both checks exclude it.
        EXPECT_TRUE(next.DownRank == 0 || next.DownRank > LinePlace) << next.DownRank;
    }
}

TEST_F(ShippedTablesTest, EveryConstantFormulaAndAdIsThere) {
    for (const auto kind : base::EnumValues<ConstValueKind>())
        EXPECT_GT(Tables().GetConstValue(kind), 0) << base::EnumName(kind);
    for (const auto kind : base::EnumValues<ClientConstKind>())
        EXPECT_GT(Tables().GetClientConstValue(kind), 0) << base::EnumName(kind);
    // Four values cover A to D, so a formula may use any of them. A missing formula gives 0 and
    // fails here.
    for (const auto kind : base::EnumValues<CalculusKind>())
        EXPECT_GT(CalculusManager::Instance().GetCalculusValue<float>(kind, 100, 20, 10, 1), 0) << base::EnumName(kind);
    for (const auto kind : base::EnumValues<ADKind>())
        EXPECT_TRUE(kind == ADKind::None || Tables().GetAdInfoData(kind)) << base::EnumName(kind);
}

TEST_F(ShippedTablesTest, NoLevelIsADeadEnd) {
    // Every point can be spent when it comes, and the last one fills the tree.
    for (int level = 1; level <= Define::UserLevelMax; ++level) {
        EXPECT_GT(Tables().GetUserLevelTableData(level)->SectionExp, 0);
        // The first level has no gain of its own; its points are the ones a new player starts
        // with.
        const int points = level == 1 ? source_["Start_Goods"].Get(server::GoodsType::BuildTreePoint).Int("Count")
                                      : source_["Level_Gains"].Get(level).Int("TreePoints");
        // Points stay spent from level to level. The assertion ends the test at the first point
        // that finds no open node, since later ones would only repeat the failure.
        for (int point = 0; point < points; ++point)
            ASSERT_TRUE(RaiseAnyOpenNode()) << "at level " << level;
    }

    // Every workshop pays and teaches without a ship, and even a doubled harvest fits the first warehouse.
    const auto buildings = RowsOf<BuildingTableData>(ItemType::Builds);
    for (const auto& building : buildings) {
        SCOPED_TRACE(building->GetItemTypeName());
        // Holds only because the loop above has spent the points of all levels.
        EXPECT_EQ(Player().GetUserBuildTree(building->ProductType, building->Idx)->Cnt, Define::BuildTreeLevelMax);
        // The dumping price for one run's products must be above what the run costs, materials of
        // earlier workshops included.
        EXPECT_GT(CalculusManager::Instance().GetCalculusValue(CalculusKind::TradeDumpingSellPrice,
                                                               PriceOf(building->ProductItem), 1),
                  CostOfRun(building->Idx));
        EXPECT_GT(building->ProductExp, 0);
        EXPECT_LE(building->ProductItem.Cnt * 2, Tables().GetStorageTableData(1)->StorageValue);
    }
    // Ten runs of the first workshop have to cost less than its sale brings in.
    EXPECT_LT(CostOfRun(buildings.at(0)->Idx) * 10, buildings.at(0)->SellPrice())
        << "an empty purse must not end the game: selling the first building pays for ten of its runs";

    for (int rank = 1; rank <= Define::DevLevelMax; ++rank) {
        SCOPED_TRACE(TextData::GetItemTypeText(ItemType::DevLvNm, rank));
        EXPECT_GT(Tables().GetDevLevelTableData(rank)->SectionExp, 0);
        // The slots may not shrink from one rank to the next. For rank 1 the rank before is 0, and
        // the lower bound of 1 still demands an open slot.
        EXPECT_GE(Tables().GetPortOpenSlotMax(rank), std::max(1, Tables().GetPortOpenSlotMax(rank - 1)));
        for (const auto kind : base::EnumValues<DailyQuestKind>())
            ExpectReal(Tables().GetDailyQuestRewardTableData(rank, kind, 1)->RewardItemList);
    }
}

} // namespace
} // namespace game
