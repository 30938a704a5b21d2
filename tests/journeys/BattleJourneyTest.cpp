#include "base/Clock.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "server/LocalServer.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pirates.h"
#include "town/Building.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "ui/PopupManager.h"
#include "voyage/BattleManager.h"
#include "voyage/battle/PopupBattleLose.h"
#include "voyage/battle/UIBattle.h"
#include "voyage/battle/UIBattleLog.h"

namespace game {
namespace {

class BattleJourney : public GameTest {
protected:
    static BattleManager& Battle() { return BattleManager::Instance(); }
    static ShipManager& Fleet() { return ShipManager::Instance(); }
    static ShipDataPtr FirstShip() { return Fleet().GetShipData(1); }
    static void Apply(const Json& reply) { UserDataManager::Instance().RecvServerData(reply); }

    /// The first ship is halfway to a pirates' port, past the point where they wait for it, and the player has two
    /// docks and a few diamonds.
    void MeetPirates() {
        Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
            call.Player.Goods.Set(server::GoodsType::PortOpenSlot, 2);
            call.Player.Goods.Set(server::GoodsType::Dia, 20);
            drive::MeetPirates(call);
        });
        EnterTown();
    }

    /// Leaves the pirates, or the player's ship, so weak that the first hit sinks them.
    void Doom(bool pirates) {
        Server().WithPlayer(UserDataManager::Instance().UserID,
                            [pirates](server::Call& call) { drive::Doom(call, 1, pirates); });
    }

    /// Through the HUD's pirate button onto the battle field, where the fleets have sailed in.
    void GoToBattle() {
        Play().Until("BtnPirateAppearance");
        Play().Tap("BtnPirateAppearance");
        Play().Until("BtnBattleStart");
        ASSERT_EQ(Main::Instance().State, MainState::Battle);
        Play().Wait(2.5);
    }

    /// A revived ship fights on for minutes of game time before it is lost again. They pass in strides, for drawn
    /// frame by frame they outlast the driver's ten real seconds on a busy machine.
    void UntilLostAgain() {
        for (int waits = 0; Battle().BattleState != BattleState::Result; ++waits) {
            ASSERT_LT(waits, 20) << "the revived ship is never lost";
            Play().Wait(30);
        }
    }

    /// With TESSARA_PICTURES set, a picture of the battle as it stands.
    void LookAtTheBattle(const std::string& name) {
        if (const char* folder = std::getenv("TESSARA_PICTURES"))
            Play().Shot(std::filesystem::path(folder) / (name + ".png"));
    }

    std::vector<int> FieldIndexes() const {
        std::vector<int> indexes;
        for (const auto& [team, ships] : Battle().battleShipDic) {
            for (const auto& [idx, ship] : ships)
                indexes.push_back(idx);
        }
        return indexes;
    }
};

TEST_F(BattleJourney, APirateBattleIsWonAtDoubleSpeedAndItsShipsAreTakenAndSoldAtHome) {
    EnterTown();
    MeetPirates();
    GoToBattle();
    EXPECT_EQ(Battle().BattleState, BattleState::Choice);
    ASSERT_FALSE(FieldIndexes().empty());
    EXPECT_EQ(FieldIndexes().front(), 11) << "the player's ship, placed first";

    LookAtTheBattle("battle-choice");
    Play().Tap("BtnSpeed");
    EXPECT_EQ(Time::Scale, 2);
    Doom(true);
    Play().Tap("BtnBattleStart");
    Play().Until([] { return Battle().BattleState == BattleState::BattleAction; });
    Play().Wait(0.3);
    LookAtTheBattle("battle-fire");
    Play().Until("BtnTabToContinue");
    LookAtTheBattle("battle-won");
    EXPECT_EQ(FirstShip()->BattleResult, BattleResult::Win);
    const std::vector<ItemData> spoils = Battle().GetBattleRewardList(1);
    ASSERT_FALSE(spoils.empty());
    EXPECT_EQ(spoils.front().Goods(), GoodsType::Gold);
    Play().Tap("BtnTabToContinue");
    UntilState(MainState::Town);
    EXPECT_EQ(Time::Scale, 1) << "the town runs at its own pace";

    // The battle won two ships as well. After a restart the harbour still knows them, and once the ship is back the
    // first is taken to the free dock and the second, with every dock taken, sold. What else the pirates left is
    // drawn at random and would push the ships past the notice's buttons, so only the gold is kept of it.
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        std::vector<server::BattleRewards::Reward>& items = call.Player.BattleRewards.Edit(1).Items;
        items.resize(1);
        items.push_back({server::ItemType::Ships, 62, 1});
        items.push_back({server::ItemType::Ships, 63, 1});
    });
    base::Clock::Advance(base::TimeSpan::FromSeconds(700));
    Quit();
    EnterTown();
    ASSERT_EQ(Battle().GetBattleRewardList(1).size(), 3U);
    const int shipButton = 2;
    Play().Wheel(1);
    CameraManager::Instance().MoveMainCamera(ValueOr(Fleet().GetShipObjects(), 1)->NotiPos);
    Play().Until(Format("BtnNotice{0}", shipButton));
    Play().Tap(Format("BtnNotice{0}", shipButton));
    Play().Until("BtnOk");
    Play().Tap("BtnOk");
    Play().Settle();
    ASSERT_TRUE(Fleet().GetShipData(2));
    EXPECT_EQ(Fleet().GetShipData(2)->TableIdx, 62);
    const std::int64_t gold = UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt;
    Play().Tap(Format("BtnNotice{0}", shipButton));
    Play().Until("BtnYes");
    Play().Tap("BtnYes");
    Play().Settle();
    EXPECT_GT(UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt, gold) << "sold, for want of a dock";
    EXPECT_EQ(Battle().GetBattleRewardList(1).size(), 1U);

    // Home, the ship that the pirates damaged is repaired.
    NetManager::Instance().ShipTmCpt(1, Apply);
    Play().Settle();
    ASSERT_EQ(FirstShip()->TimeKind, TimeKind::Wait);
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        call.Player.Ships.Edit(1).Durability = 40;
        call.Player.Goods.Set(server::GoodsType::Gold, 100'000);
    });
    EnterTown();
    NetManager::Instance().ShipRepair(1, static_cast<int>(GoodsType::Gold), Apply);
    Play().Settle();
    EXPECT_EQ(FirstShip()->Durability, FirstShip()->ShipTableData->Durability);
}

TEST_F(BattleJourney, ALostBattleIsRevivedAfterTheAdThenForDiamondsThenLeftAndTheNextOneEscaped) {
    EnterTown();
    MeetPirates();
    Server().WithPlayer(UserDataManager::Instance().UserID,
                        [](server::Call& call) { call.Player.Goods.Set(server::GoodsType::AdSkip, 3); });
    EnterTown();
    GoToBattle();
    Doom(false);
    Play().Tap("BtnBattleStart");
    Play().Until([] { return Battle().BattleState == BattleState::BattleAction; });
    Play().Wait(0.6);
    LookAtTheBattle("battle-hit");
    Play().Until("BtnRevivalAD");
    LookAtTheBattle("battle-lost");
    EXPECT_EQ(FirstShip()->BattleResult, BattleResult::Lose);

    // The ad pays for the first revival, though the player must hold its diamonds.
    Play().Tap("BtnRevivalAD");
    Play().Until([] { return Battle().UserRevivalCnt == 1; });
    EXPECT_EQ(UserDataManager::Instance().GetUserGoods(GoodsType::Dia)->Cnt, 20);
    UntilLostAgain();
    Play().Until("BtnRevival");
    EXPECT_FALSE(Play().Sees("BtnRevivalAD"));
    auto* lose = dynamic_cast<PopupBattleLose*>(PopupManager::Instance().GetLastPopupBase());
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->TxtPrice->PlainText(), "10");
    Play().Tap("BtnRevival");
    Play().Until([] { return Battle().UserRevivalCnt == 2; });
    EXPECT_EQ(UserDataManager::Instance().GetUserGoods(GoodsType::Dia)->Cnt, 10);
    UntilLostAgain();
    Play().Until("BtnExit");
    Play().Tap("BtnExit");
    UntilState(MainState::Town);
    // Worn by the last fight, as the server keeps it; the town may come before the reply that says so.
    int worn = -1;
    Server().WithPlayer(UserDataManager::Instance().UserID,
                        [&worn](server::Call& call) { worn = call.Player.Ships.Get(1).Durability; });
    Play().Until([worn] { return FirstShip()->Durability == worn; }, "the worn ship's record");

    // The next pirates are escaped by the back key, mid-battle.
    MeetPirates();
    GoToBattle();
    Play().Back();
    Play().Until("BtnYes");
    Play().Tap("BtnYes");
    UntilState(MainState::Town);
    EXPECT_EQ(FirstShip()->BattleResult, BattleResult::Escape);
    EXPECT_EQ(FirstShip()->Durability, 128) << "the escape's toll";
    EXPECT_TRUE(Fleet().WaitBattleShipDic.empty());
    EXPECT_EQ(UIBattle::Instance(), nullptr);
}

TEST_F(BattleJourney, APlacementLeftForThePiratesLeavesNoBuildingBehind) {
    EnterTown();
    MeetPirates();
    const auto buildingsInTheTown = [] { return Scene::Get().Root().GetAllInChildren<Building>().size(); };
    const std::size_t before = buildingsInTheTown();
    Play().Tap("BtnMenu");
    Play().Tap("BtnMarket");
    Play().Tap("TabDecos");
    Play().Tap(Label{"Geranium Pot"});
    ASSERT_EQ(Main::Instance().State, MainState::Build);
    ASSERT_EQ(buildingsInTheTown(), before + 1) << "the pot, on its way to a place";

    GoToBattle();
    EXPECT_EQ(buildingsInTheTown(), before);
    Play().Back();
    Play().Until("BtnYes");
    Play().Tap("BtnYes");
    UntilState(MainState::Town);
    EXPECT_EQ(buildingsInTheTown(), before);
    EXPECT_EQ(buildingsInTheTown(), BuildingManager::Instance().BuildingDic.size());
}

TEST_F(BattleJourney, AQuitBeforeTheFightBringsTheSameBattleBackAtTheNextStart) {
    EnterTown();
    MeetPirates();
    GoToBattle();
    const std::vector<int> before = FieldIndexes();
    Quit();
    Start();
    SignInAsGuest();
    Play().Tap("BtnGameStart");
    UntilState(MainState::Battle);
    Play().Until("BtnBattleStart");
    EXPECT_EQ(FieldIndexes(), before);
    Play().Tap("BtnBattleStart");
    // Neither side is weakened here: the battle as a player meets it, whose picture the README shows at a hit.
    Play().Until([] { return !Scene::Get().Root().GetAllInChildren<UIBattleLog>().empty(); }, "a hit");
    Play().Wait(0.15);
    LookAtTheBattle("battle-at-sea");
    Play().Until([] { return Battle().BattleState == BattleState::Result; });
}

} // namespace
} // namespace game
