/*
 * Loads small tables written as JSON rows and checks the row objects and lookups that Tables()
 * builds from them. Load replaces the real data with a handful of rows, and the test then asks a
 * row for a price, time or limit, often after setting what the player holds, since many answers
 * depend on both. Some loads also set limits in Define, and rejected rows show up in Faults.
 * Expected values are chosen so that a wrong rounding, a wrong column or an off-by-one bound gives
 * a different number.
 */
#include "base/Clock.h"
#include "core/Define.h"
#include "core/TimeManager.h"
#include "data/rows/BuildTreeTableData.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/DecoTableData.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/LevelTableData.h"
#include "data/rows/NoticeData.h"
#include "data/rows/PeerageRankTableData.h"
#include "data/rows/QuestTableData.h"
#include "data/rows/ShipTableData.h"
#include "data/rows/ShopTableData.h"
#include "tests/data/DataFixtures.h"
#include "town/panel/ProductionCheck.h"

#include <limits>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class TablesTest : public testing::Test {
protected:
    // Tests that compare exact instants need the clock to stand still between two calls; they move
    // it themselves with Advance.
    TablesTest() { Clock::Hold(); }

    static RowPtr<BuildingTableData> LoadBakery() {
        // The tests below rely on these figures: a price of 999, a run of 60 minutes that needs 7
        // stars and 2 of product 1101, and a yield of 10 of product 2101.
        Load(Table::Builds, "[[2001, 4, 5, 999, 10, 3, 60, 7, 1101, 2, 0, 0, 2101, 10, 1]]");
        return Tables().GetBuildingBaseData(ItemType::Builds, 2001).As<BuildingTableData>();
    }
    // Writes through the entry that the store hands out, so the points count at once without a
    // server reply.
    static void Invest(int node, int points) { Player().GetUserBuildTree(ProductTypeOf(node), node)->Cnt = points; }

    Scene scene_;
};

TEST_F(TablesTest, AFaultyRowIsReportedAndSkippedAndTheRestLoad) {
    Load(Table::Items, R"([[1101, 6, 0, 1, 0], [1102, 7], [1101, 99, 0, 1, 0], [6001, 1, 0, 1, 0], [999, 1, 0, 1, 0],
                           "no row", [1103, "letters", 1001, 1, 0]])");
    // Seven rows give five faults. Item 1101 keeps the 6 of its first row against the later 99,
    // and 1103 loads with a price of 0 although its price is text.
    EXPECT_THAT(Faults::Take(), SizeIs(5));
    EXPECT_EQ(Tables().GetItemTableData(1101)->BuyItem.Cnt, 6);
    EXPECT_FALSE(Tables().GetItemTableData(1102));
    EXPECT_FALSE(Tables().GetItemTableData(6001));
    EXPECT_EQ(Tables().GetItemTableData(1103)->BuyItem.Cnt, 0);
    EXPECT_THAT(Column(Tables().GetStoreSellList(ProductType::Basic), &ItemTableData::Idx), ElementsAre(1103));
}

TEST_F(TablesTest, ASkippedLevelLeavesTheScaleWhole) {
    Load(Table::User_Levels, "[[1, 100], [1, 180], [9], [2, 250], [3, 450]]");
    // The second row for level 1 and the short row are dropped, so level 2 runs from 100 to 250.
    // With 175 points that is 75 gained, and 75 / 150 = 0.5; 90 points lie below its start and
    // give 0.
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("row 2 of the table User_Levels"), HasSubstr("row 3")));
    EXPECT_EQ(Define::UserLevelMax, 3);
    const auto level = Tables().GetUserLevelTableData(2);
    EXPECT_EQ(level->GetExpValue(175), 75);
    EXPECT_EQ(level->GetExpPer(175), 0.5f);
    EXPECT_EQ(level->GetExpPer(90), 0);
}

TEST_F(TablesTest, AHeldRowOutlivesAReloadAndAMissingOneThrows) {
    const auto bakery = LoadBakery();
    // Init empties the tables, but the pointer taken before keeps its row alive. A lookup that
    // finds nothing returns normally and throws once the row is used.
    Tables().Init();
    EXPECT_EQ(bakery->ProductItem, ItemData(ItemType::Products, 2101, 10));
    EXPECT_THROW(Tables().GetBuildingBaseData(ItemType::Builds, 2001)->SellPrice(), std::out_of_range);
}

TEST_F(TablesTest, TheBuildTreeUnlocksAndImprovesABuilding) {
    const auto bakery = LoadBakery();
    Load(Table::Build_Trees_Level, "[[1, 1, 0, 0], [2, 3, 25, 15]]");
    const DateTime start = DateTime::From(2030, 1, 1);
    // One point unlocks the building with its plain figures. The second takes 25 percent off the
    // time, 60 to 45, and adds 15 percent to the yield, 11.5 cut to 11.
    const struct { int Points, Minutes, Yield, Limit; } cases[] = {{0, 60, 10, 0}, {1, 60, 10, 1}, {2, 45, 11, 3}};
    for (const auto& [points, minutes, yield, limit] : cases) {
        SCOPED_TRACE(points);
        Invest(2001, points);
        EXPECT_EQ(bakery->Constructionable(), points > 0);
        EXPECT_EQ(bakery->GetKindEndTime(TimeKind::InProgress, start), start.AddMinutes(minutes));
        EXPECT_EQ(bakery->GetUserProductCnt(), yield);
        EXPECT_EQ(bakery->GetBuildCntMax(), limit);
    }
    EXPECT_EQ(bakery->GetKindEndTime(TimeKind::Wait, start), DateTime::MinValue());
}

TEST_F(TablesTest, ARunNeedsItsStarsAndItsProducts) {
    const auto bakery = LoadBakery();
    // The first case meets both needs exactly; each of the others is one short of a single need,
    // so neither can stand in for the other.
    for (const auto& [stars, grain, enough] : {std::tuple{7, 2, true}, {6, 2, false}, {7, 1, false}}) {
        Player().GetUserGoods(GoodsType::DevExp)->Cnt = stars;
        Player().GetUserItem(1101)->Cnt = grain;
        EXPECT_EQ(bakery->CheckNeedItems(), enough) << stars << " and " << grain;
    }
}

TEST_F(TablesTest, WhatARunLacksIsPricedFromWhatTheServerSaysIsHeld) {
    // The mill takes 2 of product 1101, which sells for 2200.
    Load(Table::Items, "[[1101, 2200, 1, 1, 0]]");
    Load(Table::Builds, "[[1002, 4, 5, 999, 10, 3, 60, 7, 1101, 2, 0, 0, 1102, 10, 1]]");
    const auto mill = Tables().GetBuildingBaseData(ItemType::Builds, 1002).As<BuildingTableData>();
    // One piece held leaves one to buy. Negative counts are treated as none held: -1 costs 2 x
    // 2200, not 3 x 2200, and the smallest 64-bit value must not overflow when the shortage is
    // worked out.
    const std::pair<Json, int> cases[] = {
        {1, 2200}, {2, 0}, {-1, 4400}, {std::numeric_limits<std::int64_t>::min(), 4400}};
    for (const auto& [held, price] : cases) {
        Player().GetUserItem(1101)->UpdateRecvData(ItemType::Products, Json::Map({{"ItIdx", 1101}, {"ItNum", held}}));
        EXPECT_EQ(ProductionCheck(*mill).goldPrice, price) << held.Dump();
    }
}

TEST_F(TablesTest, AStepOfTheTreeOpensWithThePointsOfItsOwnTree) {
    Load(Table::Build_Trees, "[[1001, 1, 0, 0, 0], [1003, 3, 0, 1001, 0], [1005, 5, 0, 0, 0], [3004, 4, 0, 0, 0]]");
    const auto node = [](int idx) { return Tables().GetBuildTreeTableData(ProductTypeOf(idx), idx); };
    // Step 3 opens at 5 points and step 4 at 12, counted in the node's own tree, so 99 points in
    // the other one do not help. Step 1 is open from the start.
    const struct {
        int Node, Basic, Grocery;
        bool Open;
    } cases[] = {{1001, 0, 0, true},   {1003, 4, 99, false},  {1003, 5, 0, true},
                 {1005, 99, 0, false}, {3004, 99, 11, false}, {3004, 0, 12, true}};
    for (const auto& [idx, basic, grocery, open] : cases) {
        Invest(1001, basic);
        Invest(3001, grocery);
        EXPECT_EQ(node(idx)->CheckBuildTreeDepth(), open) << idx << " with " << basic << " and " << grocery;
    }
    // Node 1003 names 1001 as the node it depends on; the one point there meets a need of 1 but
    // not of 2.
    Invest(1001, 1);
    EXPECT_TRUE(node(1003)->CheckNeedBuildTree(1));
    EXPECT_FALSE(node(1003)->CheckNeedBuildTree(2));
}

TEST_F(TablesTest, SellPricesComeFromTheFirstGoldPriceAndAreTruncated) {
    // The later value for constant 101 wins, so buildings sell at 30 percent and not 99; ships use
    // constant 201.
    Load(Table::Const_Values, "[[101, 99], [101, 30], [201, 50]]");
    Load(Table::Ships, "[[1, 20, 500, 100, 1, 10], [2, 20, 500, 100, 1, 10]]");
    Load(Table::Ship_Prices, "[[1, 1, 7, 1, 1, 1], [2, 1, 7, 1, 1, 1], [1, 2, 12345, 1, 1, 1], [1, 2, 8, 1, 1, 1]]");
    const auto bakery = LoadBakery();
    // 30 percent of 999 is 299.7, cut to 299. The cut comes before multiplying, so three copies
    // give 897 and not 899.
    EXPECT_EQ(bakery->SellPrice(), 299);
    EXPECT_EQ(bakery->SellPriceOf(3), 897);
    // Of the two prices of kind 2 the first counts: half of 12345 is 6172.5, cut to 6172. Ship 2
    // has no price of that kind and sells for 0.
    EXPECT_EQ(Tables().GetShipTableData(1)->SellPrice(), 6172);
    EXPECT_EQ(Tables().GetShipTableData(2)->SellPrice(), 0);

    // The largest price that a table can give, for as many copies as a server can count, saturates.
    Load(Table::Const_Values, "[[101, 1000000000]]");
    Load(Table::Builds, "[[2002, 4, 5, 1000000000, 10, 3, 60, 7, 1101, 2, 0, 0, 2101, 10, 1]]");
    const auto costly = Tables().GetBuildingBaseData(ItemType::Builds, 2002);
    // The product before dividing by 100 is 10^18, which still fits 64 bits; multiplied by the
    // largest int, the price would not, so it stops at the maximum.
    EXPECT_EQ(costly->SellPrice(), 10'000'000'000'000'000);
    EXPECT_EQ(costly->SellPriceOf(std::numeric_limits<int>::max()), std::numeric_limits<std::int64_t>::max());
}

TEST_F(TablesTest, AnAutomaticDecorationEndsEvenWhileItWaits) {
    Load(Table::Decos, "[[101, 2, 2, 20, 1, 1, 30, 0, 10, 1, 0, 0], [5201, 2, 1, 20, 1, 1, 30, 0, 10, 4, 1, 1]]");
    const DateTime start = DateTime::From(2030, 1, 1);
    const auto end = [&](int idx) {
        return Tables().GetBuildingBaseData(ItemType::Decos, idx)->GetKindEndTime(TimeKind::Wait, start);
    };
    // Both rows carry a time of 30, but waiting has no end for the ordinary decoration, which is
    // reported as MinValue.
    EXPECT_EQ(end(101), DateTime::MinValue());
    EXPECT_EQ(end(5201), start.AddMinutes(30));
}

TEST_F(TablesTest, RewardsAreGatheredInTableOrderAndBandsEndWhereTheNextStarts) {
    const ItemData gold(GoodsType::Gold, 100);
    const ItemData statue(ItemType::Decos, 108, 1);
    // Rows of one quest need not be adjacent: the row of quest 2 lies between the two that belong
    // to quest 1.
    Load(Table::Quest_Rewards, "[[1, 1, 2, 100], [2, 1, 1, 5], [1, 3, 108, 1]]");
    Load(Table::Shop_Rwds, "[[60001, 2, 100, 1], [60001, 108, 1, 3]]");
    Load(Table::Rank_Rewards, R"([[5, 1, 2, 100, 1], [5, 1, 2, 9, 4], [5, 3, 108, 1, 1], [5, 1, 2, 9, 11],
                                  [4, 1, 2, 9, 1], [6, 1, 2, 9, 1], [6, 1, 2, 9, -2147483648]])");

    EXPECT_THAT(Tables().GetQuestRewardTableData(1)->RewardItemList, ElementsAre(gold, statue));
    EXPECT_THAT(Tables().GetShopRewardTableData(60001)->RewardItems, ElementsAre(gold, statue));
    const auto groups = Tables().GetPeerageRankRewardDatasDic();
    EXPECT_THAT(groups.at(5).front()->RewardItems, ElementsAre(gold, statue));
    // Bands start at 1, 4 and 11, so they end at 3, 10 and, for the last, -1, meaning no end. The
    // second row starting at 1 adds its reward to the first band.
    EXPECT_THAT(Column(groups.at(5), &PeerageRankRewardTableData::EndRanking), ElementsAre(3, 10, -1));
    EXPECT_THAT(Column(groups.at(4), &PeerageRankRewardTableData::EndRanking), ElementsAre(-1));
    // One less than the smallest int does not exist, so the end stays at that value.
    EXPECT_THAT(Column(groups.at(6), &PeerageRankRewardTableData::EndRanking),
                ElementsAre(std::numeric_limits<int>::min(), -1));
}

TEST_F(TablesTest, LaterTablesCompleteAShopRowOrLeaveItAlone) {
    Load(Table::Shops, R"([[60001, 1, 0, "Pkg.One", 0, 100], [60002, 1, 0, "Pkg.Two", 0, 100]])");
    Load(Table::ShopsLimits, R"([[60001, 2, 3, "", "", 5], [60002, 2, 3, "", ""], [60099, 2, 3, "", "", 5]])");
    Load(Table::ShopProductIds, R"([[60001, 1, "Store.One"], [60002, 2, "other.market"]])");
    EXPECT_THAT(Faults::Take(), SizeIs(1));

    const auto packages = Tables().GetShopTableDatas(static_cast<int>(ShopType::Package));
    // The row for 60002 is too short and must not be applied in part: its limit stays 0 although
    // the 3 could be read.
    EXPECT_THAT(Column(packages, &ShopTableData::LimitCnt), ElementsAre(3, 0));
    EXPECT_THAT(Column(packages, &ShopTableData::UnlockLevel), ElementsAre(5, 0));
    // Without a matching product row, 60002 keeps the id from its shop row in lower case, and the
    // lookup finds it under that form.
    EXPECT_THAT(Column(packages, &ShopTableData::ProductID), ElementsAre("Store.One", "pkg.two"));
    EXPECT_EQ(Tables().getCashShopIDXByProducID("pkg.two"), 60002);
}

TEST_F(TablesTest, FinishingAtOnceIsPricedByTheFirstBandThatCoversTheTime) {
    EXPECT_FALSE(Tables().GetImmediateCompleteTableData(5.0));
    Load(Table::Immediate_Complete, "[[1, 10, 1], [2, 60, 2], [3, 240, 3], [4, 1440, 4]]");
    // A band's upper bound is exclusive: 59.9 falls in the band up to 60, while 60.0 moves to the
    // next. Times past the last bound stay in the last band.
    for (const auto& [minutes, band] : {std::pair{5.0, 1}, {59.9, 2}, {60.0, 3}, {2000.0, 4}})
        EXPECT_EQ(Tables().GetImmediateCompleteTableData(minutes)->Idx, band) << minutes;
}

TEST_F(TablesTest, TheHarboursLimitsFollowItsTables) {
    Load(Table::Ship_Upgrade, "[[1, 8, 1, 1], [2, 9, 1, 1], [3, 0, 1, 1]]");
    EXPECT_EQ(Define::ShipUpgradeLevelMax, 2);

    Load(Table::ShipStoragePrice, "[[1, 0], [2, 0], [3, 70], [4, 100]]");
    EXPECT_EQ(std::pair(Define::ShipStorageSlotMin, Define::ShipStorageSlotMax), std::pair(2, 4));
    // The price is that of the next slot: with 2 open, slot 3 costs 70. With all 4 open no row
    // follows, and the answer is 50.
    for (const auto& [slots, price] : {std::pair{2, 70}, {3, 100}, {4, 50}})
        EXPECT_EQ(Tables().get_AddShipStoragePrice(slots), price) << slots;

    Load(Table::Dev_Levels, "[[1, 10], [2, 20], [3, 30], [4, 40], [5, 50]]");
    Load(Table::Port_Slots, "[[1, 2, 0, 1], [1, 2, 0, 2], [2, 2, 500, 3], [3, 2, 900, 9]]");
    for (const auto& [level, docks] : {std::pair{2, 1}, {3, 2}, {4, 0}, {5, 3}})
        EXPECT_EQ(Tables().GetPortOpenSlotMax(level), docks) << level;
}

TEST_F(TablesTest, ANoticeRunsStrictlyInsideItsTimesAndLinksOnlyToTheWeb) {
    const DateTime start = TimeManager::Now().Date().AddDays(1);
    Json notices = Json::List();
    for (const char* link : {"HTTPS://tessara.example/a", "file:///etc/passwd", "--help", "http://a\nb"}) {
        notices.Append(Json::Map(
            {{"NotiSTime", start.ToString()}, {"NotiETime", start.AddSeconds(2).ToString()}, {"LinkURL", link}}));
    }
    Tables().LoadNoticeTableData(notices);
    // A refused link is blanked but its notice stays in the list; the scheme is matched without
    // regard to case.
    EXPECT_THAT(Column(Tables().GetNoticeDataList(), &NoticeData::LinkURL),
                ElementsAre("HTTPS://tessara.example/a", "", "", ""));

    // Moves to the exact start, then on by a second at a time: the notice is off at 0, on at 1 and
    // off again at 2, its end.
    Clock::Advance(start - TimeManager::Now());
    for (const bool running : {false, true, false}) {
        EXPECT_EQ(Tables().CheckNoticeData(), running);
        Clock::Advance(TimeSpan::FromSeconds(1));
    }
}

} // namespace
} // namespace game
