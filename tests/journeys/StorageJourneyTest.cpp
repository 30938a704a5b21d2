/*
 * Drives the warehouse and edit mode by taps and holds: storing, rebuilding and selling buildings,
 * selling stock, and upgrading the warehouse itself. The tests start from the town that
 * TownWithHut sets up, and compare gold, building counts and occupied cells before and after. Some
 * have the server refuse a command, to see that the town's cells, the hut's record and the edit
 * mode end up as they should.
 */
#include "core/Main.h"
#include "data/TableDataManager.h"
#include "data/rows/StorageTableData.h"
#include "market/UIMarket.h"
#include "server/town/Levels.h"
#include "tests/journeys/TownWithHut.h"

namespace game {
namespace {

struct StorageJourney : TownWithHut {
    // The decoration row that deco_3002 belongs to, used to count its stored copies.
    static constexpr int Path = 106;

    static BuildingManager& Buildings() { return BuildingManager::Instance(); }
    // Looks the warehouse up on each call, so a test sees its present level and position after an
    // upgrade. The result is dereferenced unchecked, so the town must have been entered first.
    static BuildingData& Warehouse() { return *Buildings().GetBuilding(ItemType::Etc_Builds, 1)->BuildingData; }
    static int Stored(ItemType type, int row) { return UserDataManager::Instance().get_UserStorageCnt(type, row); }

    // A hold of one second picks the building up. Waiting for the button means that the next step
    // can use the edit controls at once.
    void Lift(const char* building) {
        Play().Hold(building, 1);
        Play().Until("BtnPutBuild");
    }
    // Needs the warehouse's panel to be open. The popup that reports the outcome is left for the
    // caller to await or close.
    void Upgrade() {
        Play().Tap("BtnUpgrade");
        Play().Tap("PopupStorageUpgrade/BtnYes");
    }
};

TEST_F(StorageJourney, ABuildingIsStoredTakenOutAndSoldFromStorage) {
    EnterWith();
    Lift(HutName);
    Play().Tap("BtnPutBuild");
    Play().Tap("UIInvenListItem");
    Play().Tap("PopupBuildCommand/BtnYes");
    Play().Tap("BtnBuild");
    Play().Until("TxtEmptyInven");
    Play().Tap("BtnComplete");
    Play().Settle();
    EXPECT_EQ(Main::Instance().State, MainState::Town);
    const Building* again = Buildings().FindBuilding(ItemType::Builds, HutRow);
    ASSERT_TRUE(again);

    // Worked out before the sale, while the building is still there to give its price.
    const std::int64_t gold = Goods(GoodsType::Gold) + again->BuildingData->BaseData->SellPrice();
    // The rebuilt hut is lifted by its own node's name, which need not be the one it had before.
    Lift(again->spriteRenderer->GetNode().Name.c_str());
    Play().Tap("BtnPutBuild");
    Play().Tap("UIInvenListItem");
    Play().Tap("PopupBuildCommand/BtnNo");
    Play().Tap("InputFieldCnt");
    Play().Type("999");
    // The typed 999 is cut to the single hut in storage.
    EXPECT_EQ(Driver::TextOf("TxtSendCnt"), "0 / 1");
    Play().Tap("PopupItemCnt/BtnYes");
    Play().Until("TxtEmptyInven");
    Play().Back();

    // Entering again makes the check rest on what was recorded, not on what the screen showed
    // after the sale.
    EnterTown();
    EXPECT_EQ(Goods(GoodsType::Gold), gold);
    EXPECT_EQ(Buildings().GetBuildCntAll(ItemType::Builds, HutRow), 0);
}

TEST_F(StorageJourney, StoringOrSellingOneCopyOffersTheSameForTheRest) {
    EnterWith();
    Lift("deco_3002");
    Play().Tap("BtnPutBuild");
    Play().Until("AllStorageBtn");
    Play().Tap("AllStorageBtn");
    Play().Settle();
    // One copy was stored by hand and the button stored the others, which makes three; with none
    // left to store, the button goes.
    EXPECT_EQ(Stored(ItemType::Decos, Path), 3);
    EXPECT_FALSE(Driver::Sees("AllStorageBtn"));

    Play().Tap("deco_3008");
    Play().Tap("BtnSell");
    Play().Tap("BtnYes");
    Play().Tap("AllSellBtn");
    Play().Tap("PopupAllSellBuild/BtnYes");
    Play().Settle();
    EXPECT_EQ(Buildings().GetBuildCntAll(ItemType::Decos, 102), 0);
    Play().Tap("UIInvenListItem");
}

TEST_F(StorageJourney, StockIsSoldOnlyInTheSellingMode) {
    EnterWith([](server::Call& call) { call.Player.Products.Add(Fish, 10); });
    const std::int64_t gold = Goods(GoodsType::Gold);
    Play().Tap("etc_6001");
    Play().Tap("UIStorageListItem");
    // Outside the selling mode, a tap on stock opens no count popup.
    EXPECT_FALSE(Driver::Sees("PopupItemCnt"));
    Play().Tap("BtnDumpSell");
    Play().Tap("UIStorageListItem");
    // A tap on the slider lands at its middle, which picks 5 of the 10.
    Play().Tap("SliderCnt");
    EXPECT_EQ(Driver::TextOf("TxtSendCnt"), "5 / 10");
    // The promised price has to be read before Yes closes the popup. It must be above 0, or the
    // gold check would pass for a sale that paid nothing.
    const int promised = ParseInt(Driver::TextOf("TxtRecvCnt")).value();
    Play().Tap("PopupItemCnt/BtnYes");
    Play().Until(Label{"x5"});
    EXPECT_GT(promised, 0);
    EXPECT_EQ(Goods(GoodsType::Gold), gold + promised);
}

TEST_F(StorageJourney, AnUpgradeMovesAHemmedInWarehouseAndARefusalKeepsItsCells) {
    EnterWith([](server::Call& call) {
        server::Earn(call, server::GoodsType::Gold, 10'000'000);
        server::Earn(call, server::GoodsType::Dia, 100'000);
    });
    const int width = Warehouse().BaseData->Width;
    const int cells = BuiltCells();
    Play().Tap("etc_6001");
    Play().Tap("BtnUpgrade");
    Play().Back();
    // Passes the levels that keep the present width, so that the next upgrade is the first to need
    // more cells.
    while (TableDataManager::Instance().GetStorageTableData(Warehouse().Level + 1)->Width == width) {
        Upgrade();
        Play().Tap("BtnOk");
    }

    Refuse("Build/BuildLvUp");
    Upgrade();
    Play().Tap("BtnOk");
    // A refused upgrade must give back the cells it would have taken.
    EXPECT_EQ(BuiltCells(), cells);
    EXPECT_NE(Warehouse().YPos, 10);

    ServeAll();
    Upgrade();
    Play().Tap("BtnOk");
    const int wider = Warehouse().BaseData->Width;
    EXPECT_GT(wider, width);
    // The footprint is a square, so the gain is the difference of the squares: from 3 to 4 wide it
    // would be 16 - 9 = 7 cells.
    EXPECT_EQ(BuiltCells(), cells + wider * wider - width * width);
}

TEST_F(StorageJourney, APlacementClosesTheWarehouseAndTheWarehouseCancelsAPlacement) {
    EnterWith();
    const int cells = BuiltCells();
    Play().Tap("BtnStorage");
    UIMarket::GoTo(MarketTab::Decos);
    Play().Tap(Label{"Geranium Pot"});
    Play().Until("BtnBuild");
    Play().Tap("BtnStorage");
    Upgrade();
    Play().Until("BtnOk");
    EXPECT_EQ(Warehouse().Level, 2);
    // The pot was being placed but not built, so opening the warehouse drops it and no cell stays
    // taken.
    EXPECT_EQ(BuiltCells(), cells);
    EXPECT_EQ(Main::Instance().State, MainState::Town);
}

TEST_F(StorageJourney, ARefusedMoveStillEndsEditMode) {
    EnterWith();
    Refuse("Build/MoveBuild");
    Lift(HutName);
    Play().Tap("BtnRotate");
    Play().Tap("BtnComplete");
    Play().Tap("BtnOk");
    EXPECT_EQ(Main::Instance().State, MainState::Town);
    // The turn was refused, so the hut's record keeps its old facing, though edit mode has ended.
    EXPECT_FALSE(HutRecord().FlipX);
}

} // namespace
} // namespace game
