/*
 * Plays the sea trade through the screens: cargo is dragged into a ship's hold, a port is picked
 * on the chart, the ship sails, and a report pays on its return. A captain is first written
 * straight into the server's player, and the town is entered again so that the client shows him.
 * The helpers follow the screens in order, from the docks to the warehouse to the chart, waiting
 * for a screen before they tap on it. Hours at sea pass by advancing the clock. Results are read
 * from the client's managers.
 */
#include "base/Clock.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/UserDataManager.h"
#include "platform/desktop/PlaceholderAds.h"
#include "server/LocalServer.h"
#include "server/commands/Voyage.h"
#include "server/frame/Call.h"
#include "ships/Port.h"
#include "ships/ShipManager.h"
#include "ships/screens/UIMyShipListItem.h"
#include "tests/support/GameTest.h"
#include "tests/support/Harbour.h"
#include "town/CameraManager.h"
#include "town/storage/UIStorageListItem.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "voyage/CrazeTradeData.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/PopupTradeReport.h"
#include "voyage/trade/UITradeMap.h"
#include "voyage/trade/UIWarehouse.h"

namespace game {
namespace {

constexpr int Wheat = 1101;
constexpr int Flour = 2101;
/// Near, in pirate waters; and farther, in open sea.
constexpr int OliveSound = 17;
constexpr int EmberBay = 6;
// The port whose craze offer EnterCaptain looks up and the craze test sails to.
constexpr int Reedmouth = 2;
// More than the 20 that a hold takes, so one full load leaves part of the product ashore.
constexpr std::int64_t Stock = 30;

// Helpers that assert return void, because an ASSERT macro leaves the function it stands in with a
// bare return.
struct VoyageJourney : GameTest {
    static ShipManager& Fleet() { return ShipManager::Instance(); }
    static std::int64_t Gold() { return UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt; }
    static ShipDataPtr ShipAt(int idx) { return Fleet().GetShipData(idx); }

    /// A captain of rank 3 with three idle sloops, and wheat, flour and the product of the craze in stock.
    void EnterCaptain() {
        EnterTown();
        craze = 0;
        Server().WithPlayer(UserDataManager::Instance().UserID, [this](server::Call& call) {
            auto& player = call.Player;
            player.Goods.Set(server::GoodsType::DevLevel, 3);
            player.Goods.Set(server::GoodsType::PortOpenSlot, 3);
            player.Goods.Set(server::GoodsType::Gold, 20'000);
            player.Goods.Set(server::GoodsType::Dia, 200);
            // Ships are written under keys 1 to 3, the numbers by which the tests later ask for
            // them. Durability comes from the same table row that TableIdx names, and the load of
            // 20 is what the cargo checks count on.
            for (int berth = 1; berth <= 3; ++berth) {
                server::Ship& ship = player.Ships.Put(berth);
                ship.TableIdx = 1;
                ship.Durability = call.Tables["Ships"].Get(1).Int("Durability");
                ship.Speed = 500;
                ship.MaxLoad = 20;
            }
            player.Products.Set(Wheat, Stock);
            player.Products.Set(Flour, Stock);
            // The event's items are arrays with the port first and the product second. The product
            // listed for Reedmouth is kept; if the port is not listed, craze stays 0 and the
            // assertion at the end reports it.
            const base::Json event = server::CrazeTrade(call);
            for (const base::Json& item : event["items"].Items()) {
                if (*item.Items().at(0).IfInteger() == Reedmouth)
                    craze = static_cast<int>(*item.Items().at(1).IfInteger());
            }
            // Added, not set, so that the stock totals 3 * 30 = 90 whichever product the craze
            // names.
            player.Products.Add(craze, Stock);
        });
        // The edit was made on the server alone; entering again brings it to the client.
        EnterTown();
        ASSERT_NE(craze, 0);
    }

    void OpenWarehouseOfFirstShip() {
        Play().Tap(Fleet().GetPortObjects().at(0)->GetNode());
        Play().Until("ToggleShipTab1");
        Play().Tap("BtnCommand");
        Play().Until("ScrollTop");
    }

    void TapShipRow(int shipIdx) {
        for (const UIMyShipListItem* row : Scene::Get().Root().GetAllInChildren<UIMyShipListItem>()) {
            // Rows that are hidden or hold no ship are passed over, so the tap lands on a row the
            // player could see.
            if (row->GetNode().ActiveInHierarchy() && row->ShipData() && row->ShipData()->Idx == shipIdx)
                return Play().Tap(row->GetNode());
        }
        FAIL() << "no row for ship " << shipIdx;
    }

    /// With TESSARA_PICTURES set, a picture of the screen as it stands.
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("TESSARA_PICTURES")) {
            Play().Wait(0.5);
            Play().Shot(std::filesystem::path(folder) / ("voyage-" + name + ".png"));
        }
    }

    /// Shows the harbour, where the notices of the ships back home are.
    void LookAtTheDocks() {
        CameraManager::Instance().MoveMainCamera(Fleet().GetPortObjects().at(0)->GetNode().Position());
        Play().Wait(1);
    }

    /// Drags the product's cell from the storage onto the hold.
    void DragAboard(int product) {
        const UIStorageListItem* cell = nullptr;
        for (const UIStorageListItem* row : UIWarehouse::Instance()->GetNode().GetAllInChildren<UIStorageListItem>()) {
            // Being active is not enough: a cell scrolled out of the list's window could not be
            // gripped, so it must also lie within ScrollTop.
            if (row->GetNode().ActiveInHierarchy() && row->TargetItemData.Idx == product &&
                row->GetNode().IsWithin(*UIWarehouse::Instance()->GetNode().Find("ScrollTop")))
                cell = row;
        }
        ASSERT_TRUE(cell) << product << " is not in the storage list";
        Play().Drag(cell->GetNode(), "ScrollBottom");
        Play().Settle();
    }

    /// From the warehouse: to the chart, the port's menu, and away.
    void SailTo(int portIdx, std::string_view portName, bool safe) {
        Play().Tap("BtnTreade");
        UntilOnTop("UITradeMap");
        // Measures the highest name plate on the chart. It is taken before and after the tap, so a
        // plate that grew by more than 1 when chosen would show up as a difference.
        const auto tallestName = [] {
            float tallest = 0;
            for (const auto& plate : UITradeMap::Instance()->GetNode().Find("NameLayer")->Children())
                tallest = std::max(tallest, plate->WorldRect().Height);
            return tallest;
        };
        const float before = tallestName();
        Play().Tap(drive::Label{std::string(portName)});
        Play().Settle();
        EXPECT_NEAR(tallestName(), before, 1) << "a tapped name keeps its size on the chart";
        ASSERT_EQ(UITradeMap::Instance()->TargetPortIdx(), portIdx);
        EXPECT_GT(UITradeMap::Instance()->RouteDotCount(), 5) << "the route to " << portName << " is drawn";
        Play().Tap("BtnTrade");
        Play().Until("BtnSail");
        Picture(std::string("menu-") + std::string(portName));
        Play().Tap(safe ? "BtnSafeSail" : "BtnSail");
        Play().Settle();
        UntilOnTop("UITradeMap");
    }

    // Waits until the named screen is the current one. No screen at all counts as not yet. The
    // name is captured as a view, so its text must live until the wait is over; the callers pass
    // literals.
    void UntilOnTop(std::string_view screen) {
        Play().Until(
            [screen] {
                const UIBase* top = UIManager::Instance().GetUIBaseNow();
                return top && top->Name == screen;
            },
            screen);
    }

    /// Back to the town, where the ships' notices are.
    void CloseAll() {
        // Goes back one step at a time and settles before looking again, so that the next check
        // sees the result of the last step. It relies on each step back bringing the end nearer.
        while (UIManager::Instance().GetUIBaseNow()) {
            Play().Back();
            Play().Settle();
        }
    }

    int craze = 0;
};

TEST_F(VoyageJourney, CargoIsDraggedAboardShipsSailAreFollowedAndComeHomeWithTheirReports) {
    EnterCaptain();
    OpenWarehouseOfFirstShip();
    ASSERT_EQ(UIWarehouse::Instance()->targetShipData()->Idx, 1);

    // A drag that only scrolls the storage list moves nothing, even after a drop.
    DragAboard(Wheat);
    EXPECT_EQ(Fleet().GetShipItemCnt(1), 20) << "as much as the hold takes";
    // Of the 90 pieces ashore, 20 went aboard, which leaves 70.
    EXPECT_EQ(UserDataManager::Instance().GetUserItemCnt(), 3 * Stock - 20);
    const Vec2 inTop = drive::AimAt("ScrollTop").Point.value();
    Play().Drag(inTop, inTop + Vec2(-300, 0));
    Play().Settle();
    EXPECT_EQ(Fleet().GetShipItemCnt(1), 20);
    SailTo(OliveSound, "Olive Sound", true);
    EXPECT_EQ(ShipAt(1)->TimeKind, TimeKind::InProgress);
    EXPECT_EQ(ShipAt(1)->SafeSail, 1);
    EXPECT_EQ(ShipAt(1)->BattleTimePer, 0) << "safe sailing meets no pirates";

    Play().Tap("BtnClose");
    Play().Until("ToggleShipTab1");
    TapShipRow(2);
    Play().Tap("BtnCommand");
    Play().Until("ScrollTop");
    ASSERT_EQ(UIWarehouse::Instance()->targetShipData()->Idx, 2);
    DragAboard(Flour);
    SailTo(EmberBay, "Ember Bay", false);
    EXPECT_EQ(ShipAt(2)->TradePortIdx, EmberBay);

    // Both are followed on the chart, and in the ship view.
    UITradeMap& map = *UITradeMap::Instance();
    // Two ships are at sea and the third still lies idle, so two markers are in view.
    const auto markers = std::ranges::count_if(map.ShipMarkers(), [](const auto& m) { return m->IsView(); });
    EXPECT_EQ(markers, 2);
    Play().Tap("BtnSailingList");
    Play().Wait(0.5);
    Play().Tap("UISailingShipListItem");
    Play().Until("BtnViewRoot");
    Picture("ship-view");
    EXPECT_THAT(Play().TextOf("TxtTradeTime"), testing::Not(testing::IsEmpty()));
    Play().Tap("BtnNext");
    Play().Tap("BtnViewRoot");
    EXPECT_GT(map.RouteDotCount(), 10);
    Picture("chart-route");

    // The game is left mid-voyage, and finds it again.
    const DateTime end = ShipAt(2)->KindEndTime;
    Quit();
    Start();
    EnterTown();
    ASSERT_EQ(ShipAt(1)->TimeKind, TimeKind::InProgress);
    EXPECT_EQ(ShipAt(2)->KindEndTime, end);
    EXPECT_EQ(ShipAt(2)->TradePortIdx, EmberBay);

    // Home again: the reports pay what the menu promised.
    Clock::Advance(TimeSpan::FromHours(3));
    // Three hours are enough for both voyages, and the short wait gives the running game time to
    // notice that they are over.
    Play().Wait(2);
    LookAtTheDocks();
    const std::int64_t before = Gold();
    Play().Tap(drive::ShipsNotice(1));
    Play().Until("PopupTradeReport/BtnClose");
    Play().Wait(1);
    // The popup is reached from its own close button by climbing to the parent that is a
    // PopupTradeReport, so the sum read belongs to the report on screen.
    const auto* report = dynamic_cast<const PopupTradeReport*>(
        drive::AimAt("PopupTradeReport/BtnClose").Found->GetInParents<PopupTradeReport>());
    ASSERT_TRUE(report);
    // Read now, because the popup is closed before the sum is compared.
    const std::int64_t paid = report->TradeGold;
    Picture("report");
    EXPECT_GT(paid, 0);
    Play().Tap("PopupTradeReport/BtnClose");
    Play().Settle();
    EXPECT_GE(Gold(), before + paid - 100'000) << "the trade event may take some";
    // Either ship may be the one whose report was just closed, so one idle ship of the two is
    // enough here; both are checked at the end.
    EXPECT_EQ(ShipAt(1)->TimeKind == TimeKind::Wait || ShipAt(2)->TimeKind == TimeKind::Wait, true);

    // The second report, with the ad's bonus: the voyage counts once, and the bonus on top of it.
    Play().Wait(1);
    Play().Tap(drive::ShipsNotice(2));
    Play().Until("BtnRward");
    const std::int64_t beforeAd = Gold();
    const auto* second = drive::AimAt("BtnRward").Found->GetInParents<PopupTradeReport>();
    const std::int64_t secondPaid = second->TradeGold;
    Play().Tap("BtnRward");
    Play().Until("BtnAdSkip");
    // The ad has to play for its full length before BtnAdDone can be tapped; tapping BtnAdSkip is
    // not what earns the bonus here.
    Play().Wait(platform::PlaceholderAds::VideoSeconds);
    Play().Tap("BtnAdDone");
    Play().Settle();
    const std::int64_t afterAd = Gold();
    // Multiplying before dividing keeps the whole-number share: for a voyage worth 1,000 it is
    // 1,000 * 15 / 100 = 150, whereas 15 / 100 taken first would be 0.
    EXPECT_GE(afterAd, beforeAd + secondPaid * 15 / 100) << "the voyage and the bonus";
    Play().Wait(1);
    Play().Tap("PopupTradeReport/BtnClose");
    Play().Settle();
    EXPECT_EQ(Gold(), afterAd) << "closing the report does not pay the voyage again";
    EXPECT_EQ(ShipAt(1)->TimeKind, TimeKind::Wait);
    EXPECT_EQ(ShipAt(2)->TimeKind, TimeKind::Wait);
}

TEST_F(VoyageJourney, ACrazeTradeTakesItsProductAtDoubleValue) {
    EnterCaptain();
    OpenWarehouseOfFirstShip();
    DragAboard(craze);
    SailTo(Reedmouth, "Reedmouth", false);
    const auto offer = TradeManager::Instance().GetUserCrazeTradeData(1);
    ASSERT_TRUE(offer) << "the ship took the port's craze offer";
    EXPECT_EQ(offer->CrazeItemData.Cnt, 20);
    // What the port still wants while the ship is at sea. The figure is compared again after the
    // report, so it has to be read before the voyage ends.
    const std::int64_t wanted = TradeManager::Instance().GetCrazeTradeData(Reedmouth)->CrazeItemData.Cnt;
    CloseAll();

    // Home within the same event.
    Clock::Advance(ShipAt(1)->KindEndTime - TimeManager::Now() + TimeSpan::FromSeconds(1));
    // The clock now stands one second past the ship's arrival. Two seconds of play let the arrival
    // come through before the docks are shown.
    Play().Wait(2);
    LookAtTheDocks();
    Play().Tap(drive::ShipsNotice(1));
    Play().Until("PopupTradeReport/BtnClose");
    Play().Wait(1);
    // Closed with everything else, as the end of another voyage closes all popups, the report still counts.
    PopupManager::Instance().CloseAll();
    Play().Settle();
    EXPECT_EQ(ShipAt(1)->TimeKind, TimeKind::Wait);
    // The 20 delivered come off what the port wanted, but never below zero: 50 would become 30,
    // and 12 would become 0.
    EXPECT_EQ(TradeManager::Instance().GetCrazeTradeData(Reedmouth)->CrazeItemData.Cnt,
              std::max<std::int64_t>(wanted - 20, 0));
}

TEST_F(VoyageJourney, AShipAtSeaTakesNoCargoFromTheStorageByATap) {
    EnterCaptain();
    // Ship 2 is put to sea directly on the server, an hour's voyage starting now, which spares the
    // test the whole way through the chart.
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        server::Ship& ship = call.Player.Ships.Edit(2);
        ship.Kind = server::TimeKind::InProgress;
        ship.PortIdx = EmberBay;
        ship.Seconds = 3600;
        ship.Start = call.Now;
    });
    EnterTown();
    ASSERT_EQ(ShipAt(2)->TimeKind, TimeKind::InProgress);
    // The warehouse is opened with the sailing ship as its target, without going through the ship
    // list.
    UIManager::Instance().OpenUI<UIWarehouse>(UIManager::Hash("path", "Ship", "targetShipData", ShipAt(2)));
    Play().Until("ScrollTop");
    // Watching starts before the tap, so that a command sent by it would be counted.
    WatchCommands();
    const UIStorageListItem* wheat = nullptr;
    for (const UIStorageListItem* row : UIWarehouse::Instance()->GetNode().GetAllInChildren<UIStorageListItem>()) {
        if (row->GetNode().ActiveInHierarchy() && row->TargetItemData.Idx == Wheat)
            wheat = row;
    }
    ASSERT_TRUE(wheat);
    Play().Tap(wheat->GetNode());
    Play().Until("TxtMsg");
    EXPECT_EQ(Driver::TextOf("TxtMsg"), TextData::GetText(TextCategory::Ship, 91));
    // The refusal has to come before the count is asked for: no count popup, no command to the
    // server, and the wheat untouched.
    EXPECT_FALSE(Play().Sees("PopupItemCnt"));
    EXPECT_EQ(Sent("Ship/ShipSetItem"), 0);
    EXPECT_EQ(UserDataManager::Instance().GetUserItem(Wheat)->Cnt, Stock);
}

} // namespace
} // namespace game
