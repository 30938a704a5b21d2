#include "core/Main.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShopTableData.h"
#include "server/LocalServer.h"
#include "server/town/Levels.h"
#include "ships/Port.h"
#include "ships/ShipManager.h"
#include "ships/popups/PopupPackageShopShipInfo.h"
#include "ships/screens/UIShip.h"
#include "tests/support/GameTest.h"
#include "ui/PopupManager.h"

namespace game {
namespace {

struct HarbourScreensJourney : GameTest {
    static ShipManager& Fleet() { return ShipManager::Instance(); }
    static std::int64_t Goods(GoodsType goods) { return UserDataManager::Instance().GetUserGoods(goods)->Cnt; }

    /// A player of some weeks, whose rank allows a few docks and who can pay for what follows.
    void EnterRich() {
        EnterTown();
        Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
            call.Player.Goods.Set(server::GoodsType::DevLevel, 5);
            server::Earn(call, server::GoodsType::Gold, 200'000);
            server::Earn(call, server::GoodsType::Dia, 500);
        });
        EnterTown();
        PassTutorials(PortTutorial);
    }

    void OpenHarbour() {
        const Node& dock = Fleet().GetPortObjects().at(0)->GetNode();
        Play().Tap(dock);
        Play().Until("ToggleShipTab1");
    }

    /// Orders the shipyard's first ship, finishes it at once and takes it; answers its index.
    int OrderAndTake() {
        Play().Tap("ToggleShipTab0");
        Play().Tap("UIShipShopListItem");
        Play().Tap("PopupCreateShip/BtnYes");
        Play().Tap("PopupNormal/BtnOk");
        Play().Tap("BtnBuildImmediateComplete");
        Play().Tap("PopupNormal/BtnYes");
        Play().Tap("BtnReceive");
        Play().Tap("PopupCreateShipComplete/BtnOk");
        Play().Settle();
        const ShipDataPtr ship = Fleet().GetShipDataList().back();
        EXPECT_EQ(ship->TimeKind, TimeKind::Wait);
        return ship->Idx;
    }

    /// Taps the row of the list whose title reads so.
    void TapRow(std::string_view title) { Play().Tap(Label{std::string(title)}); }
    /// Drags the list under that header up, towards its end; y points up on the screen.
    void ScrollDown(std::string_view header) {
        const Vec2 start = drive::AimAt(std::string(header)).Point.value() - Vec2(0, 330);
        Play().Drag(start, start + Vec2(0, 320));
    }
};

TEST_F(HarbourScreensJourney, TheWholeHarbourIsPlayedAndKeptAcrossARestart) {
    EnterRich();
    OpenHarbour();

    // A second dock, bought with gold.
    const std::int64_t docks = Goods(GoodsType::PortOpenSlot);
    TapRow(TextData::GetText(TextCategory::Ship, 67));
    Play().Tap("BtnBuyGold");
    Play().Settle();
    EXPECT_EQ(Goods(GoodsType::PortOpenSlot), docks + 1);
    const std::int64_t boughtDocks = docks + 2;

    const int first = OrderAndTake();
    EXPECT_TRUE(Fleet().GetShipData(first)->bNew);

    // The new ship's name.
    Play().Tap("BtnShipCommand0");
    Play().Tap("InputFieldShipName");
    Play().Type("Gull");
    Play().Tap("PopupShipName/BtnOk");
    Play().Settle();
    EXPECT_EQ(Fleet().GetShipName(first, false), "Gull");

    // Each upgrade, after its preview; then the reset.
    Play().Tap("BtnShipCommand2");
    for (int option = 0; option < 3; ++option) {
        Play().Tap(Format("ToggleUpgrade{0}", option));
        EXPECT_FALSE(Driver::TextOf("TxtUpgradeDesc").empty());
        Play().Tap("PopupShipUpgrade/BtnOk");
        Play().Settle();
        if (Driver::Sees("PopupShipUpgradeLuckyBonus/BtnOk"))
            Play().Tap("PopupShipUpgradeLuckyBonus/BtnOk");
    }
    const ShipData& upgraded = *Fleet().GetShipData(first);
    for (const auto type :
         {ShipUpgradeOptionType::Speed, ShipUpgradeOptionType::MaxLoad, ShipUpgradeOptionType::LukPer})
        EXPECT_EQ(upgraded.GetUpgradeLevel(type), 1);
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    Play().Tap("BtnReset");
    Play().Tap("PopupNormal/BtnYes");
    Play().Settle();
    EXPECT_EQ(Fleet().GetShipData(first)->GetUpgradeLevel(ShipUpgradeOptionType::Speed), 0);
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds - 5);
    Play().Tap("PopupShipUpgrade/BtnCancel");

    // Into the storage and out again, then one more place there.
    OrderAndTake();
    Play().Tap("ToggleShipTab2");
    TapRow("Gull");
    Play().Tap("PopupShipStorage/BtnYes");
    Play().Settle();
    ASSERT_EQ(Fleet().GetStorageShipDataList().size(), 1);
    TapRow("Gull");
    Play().Tap("PopupShipStorage/BtnYes");
    Play().Settle();
    EXPECT_TRUE(Fleet().GetStorageShipDataList().empty());
    const int places = Fleet().ShipStorageCnt();
    ScrollDown("TxtStorage");
    TapRow(TextData::GetText(TextCategory::Ship, 117));
    Play().Tap("BtnBuyDia");
    Play().Settle();
    EXPECT_EQ(Fleet().ShipStorageCnt(), places + 1);

    // One ship sold from the storage, one from the docks; a third dock makes room for a third ship.
    Play().Tap("ToggleShipTab1");
    TapRow(TextData::GetText(TextCategory::Ship, 67));
    Play().Tap("BtnBuyGold");
    OrderAndTake();
    Play().Tap("ToggleShipTab2");
    TapRow("Gull");
    Play().Tap("PopupShipStorage/BtnYes");
    Play().Settle();
    TapRow("Gull");
    Play().Tap("PopupShipStorage/BtnNo");
    Play().Tap("PopupNormal/BtnYes");
    Play().Settle();
    EXPECT_TRUE(Fleet().GetStorageShipDataList().empty());
    Play().Tap("ToggleShipTab1");
    Play().Tap("BtnShipCommand3");
    Play().Tap("PopupNormal/BtnYes");
    Play().Settle();
    EXPECT_EQ(Fleet().ShipDataDic.size(), 1);

    // What a package holds.
    PopupData package;
    package.AddHash("ShopTableData", TableDataManager::Instance().GetShopTableData(6, 60002));
    PopupManager::Instance().Open<PopupPackageShopShipInfo>(package);
    Play().Tap("PopupPackageShopShipInfo/BtnClose");

    const auto kept = Fleet().GetShipDataList();
    Main::Instance().ApplicationRestart();
    EnterTown();
    EXPECT_EQ(Goods(GoodsType::PortOpenSlot), boughtDocks);
    EXPECT_EQ(Fleet().ShipStorageCnt(), places + 1);
    ASSERT_EQ(Fleet().ShipDataDic.size(), 1);
    EXPECT_EQ(Fleet().GetShipDataList().front()->Idx, kept.front()->Idx);
}

} // namespace
} // namespace game
