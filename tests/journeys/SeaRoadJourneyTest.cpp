#include "base/Clock.h"
#include "base/Numbers.h"
#include "core/Main.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/UserDataManager.h"
#include "engine/scene/Time.h"
#include "platform/desktop/PlaceholderAds.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "ships/Port.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/UIShipNotice.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pirates.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/storage/UIStorageListItem.h"
#include "ui/UIManager.h"
#include "voyage/BattleManager.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/PopupTradeReport.h"
#include "voyage/trade/UITradeMap.h"
#include "voyage/trade/UITradeShipAniListItem.h"
#include "voyage/trade/UIWarehouse.h"

namespace game {
namespace {

constexpr int Sardines = 1101;
/// Open at development level 3, in pirate waters.
constexpr int OliveSound = 17;
constexpr int PirateBattlePoint = 40;

/// The road a player takes to sea and back, with the mouse alone: from the harbour to the warehouse, the chart, a
/// pirate battle, the report, and the exchange, the own and a neighbour's.
struct SeaRoadJourney : GameTest {
    static ShipManager& Fleet() { return ShipManager::Instance(); }
    static ShipDataPtr Sloop() { return Fleet().GetShipData(1); }
    static std::int64_t Gold() { return UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt; }

    std::int64_t ServerGold(int userId) {
        std::int64_t gold = 0;
        Server().WithPlayer(userId, [&](server::Call& call) { gold = call.Player.Goods[server::GoodsType::Gold]; });
        return gold;
    }

    /// With TESSARA_PICTURES set, a picture of the screen as it stands.
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("TESSARA_PICTURES")) {
            Play().Wait(0.5);
            Play().Shot(std::filesystem::path(folder) / ("sea-road-" + name + ".png"));
        }
    }

    /// The button over the sloop that collects its voyage; building notices have buttons of that name too.
    static Node& SloopsNotice() {
        for (const UIShipNotice* notice : Scene::Get().Root().GetAllInChildren<UIShipNotice>()) {
            if (notice->TargetShip && notice->TargetShip->ShipData && notice->TargetShip->ShipData->Idx == 1)
                return *notice->GetNode().Find("BtnNotice0");
        }
        throw std::runtime_error("the sloop has no notice");
    }

    void LookAt(Vec3 place) {
        CameraManager::Instance().MoveMainCamera(place);
        Play().Wait(1);
    }
};

TEST_F(SeaRoadJourney, AVoyageMeetsPiratesComesHomeAndItsGoodsGoToTheExchange) {
    EnterTown();
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        auto& player = call.Player;
        player.Goods.Set(server::GoodsType::DevLevel, 3);
        player.Goods.Set(server::GoodsType::Gold, 20'000);
        server::Ship& ship = player.Ships.Put(1);
        ship.TableIdx = 1;
        ship.Durability = call.Tables["Ships"].Get(1).Int("Durability");
        ship.Speed = 500;
        ship.MaxLoad = 20;
        player.Products.Set(Sardines, 30);
    });
    EnterTown();

    // The harbour's ship, its warehouse, and the sardines dragged aboard.
    Play().Tap(Fleet().GetPortObjects().at(0)->GetNode());
    Play().Until("ToggleShipTab1");
    Play().Tap("BtnCommand");
    Play().Until("ScrollTop");
    const UIStorageListItem* sardines = nullptr;
    for (const UIStorageListItem* row : UIWarehouse::Instance()->GetNode().GetAllInChildren<UIStorageListItem>()) {
        if (row->GetNode().ActiveInHierarchy() && row->TargetItemData.Idx == Sardines)
            sardines = row;
    }
    ASSERT_TRUE(sardines);
    Play().Drag(sardines->GetNode(), "ScrollBottom");
    Play().Settle();
    ASSERT_EQ(Fleet().GetShipItemCnt(1), 20);

    // On the chart, to a port in pirate waters, without safe sailing.
    Play().Tap("BtnTreade");
    UntilOnTop("UITradeMap");
    Picture("chart");
    Play().Tap(Label{TextData::GetItemTypeText(ItemType::Ports, OliveSound)});
    Play().Tap("BtnTrade");
    Play().Until("BtnSail");
    Picture("menu");
    Play().Tap("BtnSail");
    Play().Settle();
    UntilOnTop("UITradeMap");
    ASSERT_EQ(Sloop()->TimeKind, TimeKind::InProgress);
    ASSERT_EQ(Sloop()->TradePortIdx, OliveSound);
    EXPECT_EQ(Sloop()->SafeSail, 0);
    const std::int64_t promised = TradeManager::Instance().GetTradeProceed(
        Fleet().GetShipItemList(Sloop()->Idx, OliveSound), OliveSound, Sloop()->QuotedPer);
    ASSERT_GT(promised, 0);

    // Pirates are the server's dice, one in ten here: this voyage meets them. The game is left mid-voyage.
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        server::Ship& ship = call.Player.Ships.Edit(1);
        if (ship.BattlePer == 0)
            ship.BattlePer = PirateBattlePoint;
    });
    Quit();
    Start();
    EnterTown();
    ASSERT_EQ(Sloop()->TimeKind, TimeKind::InProgress);
    ASSERT_GT(Sloop()->BattleTimePer, 0);

    // At the battle's point the chart shows the ship held, and a tap on it goes to the fight.
    const TimeSpan voyage = Sloop()->KindEndTime - Sloop()->KindStartTime;
    base::Clock::Advance(TimeSpan::FromSeconds(voyage.TotalSeconds() * Sloop()->BattleTimePer / 100 + 5));
    Play().Wait(1.5);
    Play().Tap("BtnMenu");
    Play().Tap("BtnTrade");
    UntilOnTop("UITradeMap");
    const auto& markers = UITradeMap::Instance()->ShipMarkers();
    ASSERT_FALSE(markers.empty());
    Play().Until([&] { return markers.front()->GetNode().Find("ImgBattle")->ActiveSelf(); }, "the ship held");
    Picture("chart-pirates");
    Play().Tap(markers.front()->GetNode());
    UntilState(MainState::Battle);
    Play().Until("BtnBattleStart");
    Play().Wait(2.5);
    Picture("battle");

    // Watched at double speed, and won.
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) { drive::Doom(call, 1, true); });
    Play().Tap("BtnSpeed");
    Play().Tap("BtnBattleStart");
    Play().Until([] { return BattleManager::Instance().BattleState == BattleState::BattleAction; });
    Play().Wait(0.3);
    Picture("battle-fire");
    Play().Until("BtnTabToContinue");
    Picture("battle-won");
    EXPECT_EQ(Sloop()->BattleResult, BattleResult::Win);
    Play().Tap("BtnTabToContinue");
    UntilState(MainState::Town);
    EXPECT_EQ(Time::Scale, 1);

    // The chart is back, and tells when the ship is home; there the report pays what the menu promised.
    UntilOnTop("UITradeMap");
    base::Clock::Advance(Sloop()->KindEndTime - TimeManager::Now() + TimeSpan::FromSeconds(1));
    Play().Until("PopupNormal/BtnOk");
    Play().Tap("PopupNormal/BtnOk");
    Play().Tap("BtnClose");
    Play().Settle();
    LookAt(Fleet().GetPortObjects().at(0)->GetNode().Position());
    const std::int64_t before = Gold();
    Play().Tap(SloopsNotice());
    // A ship won from the pirates, one time in a few, finds no free dock and is sold before the voyage is collected.
    Play().Until([] { return Driver::Sees("PopupTradeReport/BtnClose") || Driver::Sees("PopupNormal/BtnYes"); },
                 "the report, or the question about the ship won");
    if (Driver::Sees("PopupNormal/BtnYes"))
        Play().Tap("PopupNormal/BtnYes");
    Play().Until("PopupTradeReport/BtnClose");
    Play().Wait(1);
    const auto* report = drive::AimAt("PopupTradeReport/BtnClose").Found->GetInParents<PopupTradeReport>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->TradeGold, promised);
    Picture("report");

    // The ad pays the share that its button offers.
    const std::string offer = Play().TextOf("rewardValeTxt");
    ASSERT_TRUE(offer.starts_with('+') && offer.ends_with('%')) << offer;
    const std::int64_t share = ParseInt(offer.substr(1, offer.size() - 2)).value_or(0);
    EXPECT_GT(share, 0);
    const int me = UserDataManager::Instance().UserID;
    const std::int64_t beforeAd = ServerGold(me);
    Play().Tap("BtnRward");
    Play().Until("BtnAdSkip");
    Play().Wait(platform::PlaceholderAds::VideoSeconds);
    Play().Tap("BtnAdDone");
    Play().Settle();
    EXPECT_EQ(ServerGold(me) - beforeAd, promised * share / 100);
    Play().Tap("PopupTradeReport/BtnClose");
    Play().Settle();
    EXPECT_EQ(Sloop()->TimeKind, TimeKind::Wait);
    EXPECT_GT(Gold(), before) << "the voyage's gold, give or take a trade event";

    // The sardines left in the warehouse are listed on the exchange.
    LookAt(BuildingManager::Instance().GetBuilding(ItemType::Etc_Builds, 2)->GetNode().Position());
    Play().Tap("etc_6002");
    Play().Until("ScrollBottom");
    Play().Tap("ScrollTop/UIStorageListItem");
    Play().Tap("PopupExchangeItemRegistration/BtnYes");
    Play().Until("ScrollBottom/UIStorageListItem");
    Server().WithPlayer(me, [](server::Call& call) { EXPECT_EQ(call.Player.Listings.All().size(), 1u); });
    Play().Tap("BtnClose");
    Play().Settle();

    // A neighbour's exchange sells three of what it offers, for gold that moves between the two accounts. The menu is
    // open still from the way to the chart.
    Play().Tap("BtnFriend");
    Play().Tap("BtnVisit");
    Play().Until([] { return !UserDataManager::Instance().UserMode; }, "the visit");
    Play().Settle();
    const int host = UserDataManager::Instance().OtherUserData->UserID;
    const std::int64_t gold = ServerGold(me), hostGold = ServerGold(host);
    Play().Tap("etc_6002");
    Play().Until("ScrollBottom/UIStorageListItem");
    Play().Tap("ScrollBottom/UIStorageListItem");
    Play().Tap("BtnNumpad11");
    Play().Tap("BtnNumpad3");
    Play().Tap("PopupBuyCnt/BtnYes");
    Play().Until("PopupGetItem");
    Play().Back();
    Play().Settle();
    const std::int64_t paid = gold - ServerGold(me);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(ServerGold(host), hostGold + paid);
    EXPECT_EQ(Gold(), gold - paid);
}

} // namespace
} // namespace game
