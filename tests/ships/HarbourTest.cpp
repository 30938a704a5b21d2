/*
 * Checks what the town shows of a fleet: piers and berths, ship bodies and their drawing order,
 * notices, and whose ships lie there during a visit. A test enters the harbour, changes something
 * through a reply, a switch of land or player, or the passing of time, and then reads the scene
 * objects that the ship manager keeps. Records and objects are looked at separately, because on a
 * visit they belong to different players.
 */
#include "core/Define.h"
#include "data/UserData.h"
#include "ships/Shipyard.h"
#include "ships/UIShipNotice.h"
#include "ships/UIShipyardNotice.h"
#include "tests/ships/FleetTest.h"

namespace game {
namespace {

class Harbour : public FleetTest {
protected:
    // Adds one for each active child below the pier's sprite; hidden pieces add nothing.
    static int ShownPieces(const Port& port) {
        int shown = 0;
        for (const auto& child : port.SpriteRenderer->GetNode().Children())
            shown += child->ActiveSelf();
        return shown;
    }
    static bool BodyShown(int idx) { return Object(idx)->SpriteRendererDummy->ActiveSelf(); }
    // A ship without any notice counts as not showing one. The ship's object itself has to exist.
    static bool NoticeShows(int idx) {
        const Ship* ship = Object(idx);
        return ship->uiShipNotice && ship->uiShipNotice->GetNode().Find("ObjRewardInfo")->ActiveInHierarchy();
    }
    // The host's ships, land and goods are filled in before the mode is switched, and the land is
    // refreshed last, so that the harbour is laid out from complete data.
    static UserDataPtr Visit(const std::vector<Json>& records) {
        auto host = std::make_shared<UserData>();
        host->UserID = 77;
        host->RecvServerData(Ships(records));
        host->RecvServerData(Count("user_lands", LandKind::Tessara, 32));
        host->RecvServerData(Count("user_goods", GoodsType::PortOpenSlot, 2));
        host->RecvServerData(Count("user_goods", GoodsType::DevLevel, 1));
        User().SetUserMode(false, host);
        Grid().RefreshLandKind(LandKind::Tessara);
        return host;
    }
};

TEST_F(Harbour, DocksShowTheirBerthsAndPiersByTheNumberOfDocks) {
    struct Case {
        int Docks;
        std::vector<int> Slots;
        std::vector<std::string> Sprites;
        std::vector<int> Pieces;
    };
    // A pier holds up to five berths, so 6 docks make a full pier and one with a single berth, and
    // 10 make two full ones. The sprite and the number of pieces follow the berths of that pier:
    // five give B2_1 with nine pieces, three give B1_1 with six, and one gives B1_1 with three.
    for (const Case& test : {Case{5, {5}, {"B2_1"}, {9}}, Case{6, {5, 1}, {"B2_1", "B1_1"}, {9, 3}},
                             Case{10, {5, 5}, {"B2_1", "B2_1"}, {9, 9}}, Case{3, {3}, {"B1_1"}, {6}}}) {
        SCOPED_TRACE(test.Docks);
        // The harbour is entered again for each case, so the exact number of ports also shows that
        // no pier is left over: the last case goes from two back to one.
        EnterHarbour({}, test.Docks);
        const auto& ports = Fleet().GetPortObjects();
        ASSERT_EQ(ports.size(), test.Slots.size());
        for (std::size_t i = 0; i < ports.size(); ++i) {
            EXPECT_EQ(ports[i]->portSlot, test.Slots[i]);
            EXPECT_EQ(ports[i]->SpriteRenderer->GetSprite()->Name, test.Sprites[i]);
            EXPECT_EQ(ShownPieces(*ports[i]), test.Pieces[i]);
        }
    }
}

TEST_F(Harbour, AShipLiesAtItsBerthAndTheSecondDockMirrorsIt) {
    EnterHarbour({Docked(2), Docked(6)});
    // With five berths to a pier, ship 6 has the first berth of the second one, hence the indexes
    // 1 and 0. That pier is mirrored, so the berth's offset is subtracted from the pier's x and
    // the ship's x scale is negative.
    const Define::DockPlace& second = Define::TileSizePortDataDic.at(32)[1];
    const Ship& sixth = *Object(6);
    EXPECT_FLOAT_EQ(sixth.GetNode().Position().x, second.Position.x - Define::GetShipPortPos(Sloop)[0].x);
    EXPECT_LT(sixth.GetNode().LocalScale().x, 0);
    EXPECT_EQ(sixth.SpriteRendererShip->SortingOrder, 4906);
    EXPECT_EQ(Object(2)->SpriteRendererShip->SortingOrder, 5102);
    // The aura is sorted one step above its ship, 5103 over 5102, and so is drawn in front of it.
    EXPECT_EQ(Object(2)->SpriteRendererAura->SortingOrder, 5103);

    const float rest = sixth.SpriteRendererShip->GetNode().LocalPosition().y;
    Pass(0.35);
    EXPECT_GT(sixth.SpriteRendererShip->GetNode().LocalPosition().y, rest) << "it bobs";
    EXPECT_FALSE(sixth.PolygonCollider2D->Points.empty());
}

TEST_F(Harbour, TheSecondLandShowsNoHarbourAndANewShipComesHidden) {
    EnterHarbour({Docked(1)});
    Give("user_lands", LandKind::Lido, 16);
    Grid().RefreshLandKind(LandKind::Lido);
    EXPECT_TRUE(Fleet().GetPortObjects().empty());
    EXPECT_FALSE(Object(1)->GetNode().ActiveSelf());
    // The ship arrives while a land without a harbour is shown. It must get its object all the
    // same, since the return to the first land only has to show it.
    User().RecvServerData(Ships({Docked(2)}));
    EXPECT_FALSE(Object(2)->GetNode().ActiveSelf());
    Grid().RefreshLandKind(LandKind::Tessara);
    EXPECT_TRUE(Object(2)->GetNode().ActiveSelf());
}

TEST_F(Harbour, AVoyageComesBackToItsBerthUnlessItsBattleIsDue) {
    // Ship 1 has two seconds to go and no battle. Ship 2 ended its trip five seconds ago, but its
    // battle has no result yet, so it may neither lie at its berth nor offer a collection.
    EnterHarbour({Sailing(1, 2), Sailing(2, -5, 40)});
    EXPECT_FALSE(BodyShown(1));
    EXPECT_FALSE(NoticeShows(1));
    // Goes past the two seconds that ship 1 has left, with about one to spare.
    Pass(3.1);
    EXPECT_TRUE(BodyShown(1));
    EXPECT_TRUE(NoticeShows(1));
    EXPECT_FALSE(BodyShown(2));
    EXPECT_FALSE(NoticeShows(2)) << "no collection before the battle";
    EXPECT_TRUE(Fleet().WaitBattleShipDic.contains(2));
    EXPECT_FALSE(Fleet().WaitBattleShipDic.contains(1));
}

TEST_F(Harbour, TheShipyardsNoticeShowsAFinishedBuildInTheOwnTownOnly) {
    EnterHarbour({Building(1, 2)});
    const Shipyard& yard = *Town().Shipyard;
    ASSERT_TRUE(yard.uiShipyardNotice);
    const Node& button = *yard.uiShipyardNotice->GetNode().Find("BtnNotice");
    EXPECT_FALSE(button.ActiveSelf());
    Pass(3.1);
    EXPECT_TRUE(button.ActiveSelf());
    // No time passes after this reply: the notice has to go with the news itself.
    User().RecvServerData(Ships({Docked(1)}));
    EXPECT_FALSE(button.ActiveSelf());

    // The own fleet gets a finished build once more, which would show the notice at home. Only the
    // visit can then be the reason why the button stays hidden.
    User().RecvServerData(Ships({Building(1, -1)}));
    Visit({});
    Town().Shipyard->UpdateActiveState();
    EXPECT_FALSE(button.ActiveSelf());
}

TEST_F(Harbour, AVisitShowsTheHostsShipsAndNewsOfTheOwnFleetTouchesThemNot) {
    EnterHarbour({Docked(1), Sailing(3, 60, 10)});
    // The host's ships are of another type than the player's own, so the type tells whose record
    // an object carries.
    Visit({Docked(1, Caravel), Docked(2, Caravel)});
    ASSERT_EQ(Fleet().GetShipObjects().size(), 2u);
    EXPECT_EQ(Object(1)->ShipData->TableIdx, Caravel);
    EXPECT_FALSE(Object(1)->uiShipNotice) << "a visited ship has no notice";

    // Three kinds of news in one reply: a ship at a berth that the host uses too, one that is gone
    // (type 0), and one at a berth that the host leaves empty. The objects must ignore all three,
    // while the player's own records take them in, as ship 4 shows.
    User().RecvServerData(Ships({Docked(1, Sloop), Docked(2, 0), Docked(4)}));
    EXPECT_EQ(Object(1)->ShipData->TableIdx, Caravel);
    EXPECT_TRUE(Object(2));
    EXPECT_FALSE(Object(4));
    EXPECT_EQ(Fleet().GetShipData(4)->TableIdx, Sloop);
    Pass(1.1);
    EXPECT_TRUE(Fleet().WaitBattleShipDic.empty()) << "no battle is looked for on a visit";

    // The way home takes the same two steps as the visit: first the mode, then a refresh of the
    // land that lays the harbour out again.
    User().SetUserMode(true, nullptr);
    Grid().RefreshLandKind(LandKind::Tessara);
    EXPECT_EQ(Object(1)->ShipData->TableIdx, Sloop);
    EXPECT_TRUE(Object(4));
    EXPECT_FALSE(Object(2)->GetNode().ActiveSelf()) << "an object that the player does not use stays hidden";
    User().RecvServerData(Ships({Docked(2)}));
    EXPECT_TRUE(Object(2)->GetNode().ActiveSelf()) << "until a ship of the player's own comes to its berth";
}

} // namespace
} // namespace game
