/*
 * Checks the harbour's objects in the town, from buying a dock to ships lying at their berths. The
 * requests are sent directly through the net manager instead of by tapping, and their replies are
 * fed into the user data, from which the fleet and the shipyard notice are then read. Each request
 * is followed by a settle, since its reply arrives later and the checks depend on it. One test
 * walks a single ship through all its stages and a restart; the other fills ten berths on the
 * server and loads them at once.
 */
#include "core/Define.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "ships/Port.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/Shipyard.h"
#include "ships/UIShipyardNotice.h"
#include "tests/support/GameTest.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"

namespace game {
namespace {

class HarbourJourney : public GameTest {
protected:
    static constexpr int Sloop = 1;

    static ShipManager& Fleet() { return ShipManager::Instance(); }
    static void Apply(const Json& reply) { UserDataManager::Instance().RecvServerData(reply); }
    // The shipyard's call button. It must be off while a ship is being built, on when one waits to
    // be taken, and off again afterwards.
    static const Node& ShipyardButton() {
        return *BuildingManager::Instance().Shipyard->uiShipyardNotice->GetNode().Find("BtnNotice");
    }

    /// With TESSARA_PICTURES set, a picture of the docks.
    void LookAtTheDocks(const std::string& name) {
        const char* folder = std::getenv("TESSARA_PICTURES");
        // Without the variable this does nothing, so ordinary runs neither move the camera nor
        // write files.
        if (!folder)
            return;
        const Define::DockPlace& dock = Define::TileSizePortDataDic.at(16)[0];
        Play().Wheel(1);
        CameraManager::Instance().MoveMainCamera(Vec3(dock.Position + Vec2(260, -130), 0));
        Play().Wait(0.5);
        Play().Shot(std::filesystem::path(folder) / (name + ".png"));
    }
};

TEST_F(HarbourJourney, ADockIsBoughtAShipOrderedFinishedAtOnceAndTakenAndAllOfItLasts) {
    EnterTown();
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        call.Player.Goods.Set(server::GoodsType::DevLevel, 3);
        call.Player.Goods.Set(server::GoodsType::Gold, 10'000);
    });
    // Entering again makes the client load the level and gold just set on the server.
    EnterTown();
    auto& net = NetManager::Instance();

    net.BuyShipPort(static_cast<int>(GoodsType::Gold), [](const Json& reply) {
        // The reply goes into the user data first, because the ports are refreshed from what is
        // stored there.
        Apply(reply);
        Fleet().RefreshPort();
    });
    Play().Settle();
    ASSERT_EQ(Fleet().GetPortObjects().size(), 1u);
    EXPECT_EQ(Fleet().GetPortObjects()[0]->portSlot, 2);

    net.ShipMake(Sloop, static_cast<int>(GoodsType::Gold), Apply);
    Play().Settle();
    const ShipDataPtr ordered = Fleet().GetBuildShipData();
    ASSERT_TRUE(ordered);
    // The ship has its object as soon as it is ordered; only its sprite at the berth stays hidden
    // until it is taken.
    const Ship* object = ValueOr(Fleet().GetShipObjects(), ordered->Idx);
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->SpriteRendererDummy->ActiveSelf()) << "a ship on the slip is not at its berth";
    EXPECT_FALSE(ShipyardButton().ActiveSelf());

    net.SetCmpItem(static_cast<int>(ItemType::Ships), ordered->Idx, Apply);
    Play().Settle();
    EXPECT_TRUE(ShipyardButton().ActiveSelf()) << "the shipyard calls the player";

    ShipDataPtr received;
    // The callback writes to a local variable, so the settle below must let the reply arrive
    // before the variable is read. The ship is picked out of the reply and marked as new before
    // the whole reply is applied with it, and the isNewShip check relies on that mark.
    net.ShipTmCpt(ordered->Idx, [&received](const Json& reply) {
        received = Fleet().GetRewardShipData(reply);
        received->bNew = true;
        Fleet().RecvRewardServerData(reply, received);
    });
    Play().Settle();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->TimeKind, TimeKind::Wait);
    EXPECT_TRUE(Fleet().isNewShip(false));
    EXPECT_TRUE(ValueOr(Fleet().GetShipObjects(), received->Idx)->SpriteRendererDummy->ActiveSelf());
    EXPECT_FALSE(ShipyardButton().ActiveSelf());
    LookAtTheDocks("harbour-one-ship");

    // Copied out before quitting, so that the value loaded after the restart is compared with the
    // one from before.
    const int luck = received->ShipLukIdx;
    Quit();
    // A fresh start has only the server's record to go by, so dock, ship and luck must all have
    // been stored there.
    Start();
    EnterTown();
    ASSERT_EQ(Fleet().ShipDataDic.size(), 1u);
    EXPECT_EQ(Fleet().GetShipData(received->Idx)->ShipLukIdx, luck);
    EXPECT_EQ(Fleet().GetPortObjects()[0]->portSlot, 2);
    EXPECT_TRUE(ValueOr(Fleet().GetShipObjects(), received->Idx));
}

TEST_F(HarbourJourney, AFullHarbourOfEveryRankAndSize) {
    EnterTown();
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        call.Player.Goods.Set(server::GoodsType::PortOpenSlot, 10);
        // One ship type for each berth; berths count from 1 and the array from 0, hence berth - 1
        // below.
        const int types[] = {1, 5, 9, 15, 19, 22, 25, 39, 43, 65};
        for (int berth = 1; berth <= 10; ++berth) {
            server::Ship& ship = call.Player.Ships.Put(berth);
            ship.TableIdx = types[berth - 1];
            // Spreads four luck rows over the berths: berth 1 gets 11, berth 3 gets 31, berth 4
            // gets 1 and berth 5 gets 11 again.
            ship.LukIdx = (berth % 4) * 10 + 1;
            ship.Durability = 100;
            ship.Speed = 500;
            ship.MaxLoad = 20;
        }
    });
    EnterTown();
    ASSERT_EQ(Fleet().GetShipObjects().size(), 10u);
    // None of these ships is under construction, so every one must be drawn at its berth.
    for (const auto& [idx, ship] : Fleet().GetShipObjects())
        EXPECT_TRUE(ship->SpriteRendererDummy->ActiveSelf());
    LookAtTheDocks("harbour-full");
}

} // namespace
} // namespace game
