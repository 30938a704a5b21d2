/*
 * Drives the ship screens, the shipyard and the upgrade popup by clicks and scripted replies, then
 * reads back rows, popups and fleet records. A test fills the docks, and the storage where it
 * needs one, before it opens a page. Where a click sends a request, the test supplies the reply
 * itself and so decides when it comes and what it says. Rows are picked by their place on screen,
 * so an index means what a player sees from the top.
 */
#include "ships/ShipManager.h"
#include "ships/Shipyard.h"
#include "ships/popups/PopupCreateShipComplete.h"
#include "ships/popups/PopupShipUpgrade.h"
#include "ships/screens/UIShip.h"
#include "ships/screens/UIShipContentManagement.h"
#include "ships/screens/UIShipContentStorage.h"
#include "tests/support/ScriptedTown.h"
#include "town/BuildingManager.h"
#include "ui/UIManager.h"
#include "voyage/trade/UIWarehouse.h"

namespace game {
namespace {

struct HarbourScreens : ScriptedTown {
    static constexpr int Cog = 4;

    static ShipManager& Fleet() { return ShipManager::Instance(); }
    // The clock is 600 seconds long and ends secondsLeft from now, so 300 puts the start 300
    // seconds back and -5 makes it run out five seconds ago. An idle ship gets a length of zero
    // instead.
    static Json Docked(int idx, TimeKind kind = TimeKind::Wait, double secondsLeft = 0) {
        const double length = 600;
        return Json::Map({{"SpIdx", idx},
                          {"SpTbIdx", Cog},
                          {"TmKnd", kind},
                          {"ChkSTm", In(secondsLeft - length)},
                          {"TmSec", kind == TimeKind::Wait ? 0 : length},
                          {"Drblt", 140},
                          {"Speed", 720},
                          {"MaxLd", 30}});
    }
    static Json StoredShip(int idx) {
        return Json::Map({{"SpIdx", idx}, {"SpTbIdx", Cog}, {"Drblt", 140}, {"Speed", 720}, {"MaxLd", 30}});
    }
    // Each record is filed under its own SpIdx, so a reply about ship 2 alone has the key "2" and
    // not "1".
    static Json Section(std::string_view name, const std::vector<Json>& records) {
        Json section = Json::Map();
        for (const Json& record : records)
            section.Set(record["SpIdx"].Dump(), record);
        return Json::Map({{name, section}});
    }

    void EnterHarbour(int docks, const std::vector<Json>& ships, const std::vector<Json>& stored = {}) {
        Give("user_goods", GoodsType::PortOpenSlot, docks);
        Enter({});
        User().RecvServerData(Section("user_ships", ships));
        User().RecvServerData(Section("user_ship_storages", stored));
    }
    /// The shown rows of a page, from the top.
    static std::vector<UIMyShipListItem*> Rows(ShipTab tab, std::string_view list = "ScrollShip") {
        const Node& page = UIShip::Instance()->GetPage<UIShipContentBase>(tab).GetNode();
        std::vector<UIMyShipListItem*> rows;
        // Rows out of view are left out, so that they cannot shift the indexes by which the tests
        // pick a row.
        for (UIMyShipListItem* row : page.Find(list)->GetAllInChildren<UIMyShipListItem>()) {
            if (row->IsView())
                rows.push_back(row);
        }
        // Heights grow upwards, so sorting by the negated y puts the topmost row first. The order
        // in the node tree need not match what is seen.
        std::ranges::sort(rows, {},
                          [](const UIMyShipListItem* row) { return row->GetNode().AnchoredPosition().y * -1; });
        return rows;
    }
    static std::vector<MyShipState> States(ShipTab tab) {
        std::vector<MyShipState> states;
        for (const UIMyShipListItem* row : Rows(tab))
            states.push_back(row->MyShipState());
        return states;
    }
    static void Choose(const Component& popup, std::string_view toggle) {
        popup.GetNode().Find(toggle)->Get<Toggle>()->SetIsOn(true);
    }
    // Gives null both when no popup is open and when the top one is of another type, so one check
    // covers either case.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(TopPopup());
    }
};

TEST_F(HarbourScreens, TheDockListEndsWithTheFreeDocksAndADockToBuyWhileOneCanBe) {
    using enum MyShipState;
    // Two ships in three docks leave one free dock, and the row for buying another follows it.
    // Both ranks must give the same four rows; only the lock on the last one differs.
    const std::vector rows{Management, Management, EmptySlot, AddSlot};
    // The rank of 3 allows two docks, that of 7 four.
    for (const auto& [devLevel, locked] : {std::pair{7, false}, {3, true}}) {
        SCOPED_TRACE(devLevel);
        // The busy ship 2 is listed first on purpose: ship 1 can then come out on top only through
        // the page's own sorting.
        EnterHarbour(3, {Docked(2, TimeKind::InProgress, 300), Docked(1)});
        Give("user_goods", GoodsType::DevLevel, devLevel);
        UIShip::OpenOn(ShipTab::Management);
        EXPECT_EQ(States(ShipTab::Management), rows);
        EXPECT_EQ(Rows(ShipTab::Management).back()->IsLock(), locked);
        EXPECT_EQ(Rows(ShipTab::Management).front()->ShipData()->Idx, 1) << "idle ships come first";
        // The screen is closed so that the next round opens it anew under its own rank.
        UIManager::Instance().CloseAll(true);
    }

    EnterHarbour(10, {Docked(1)});
    UIShip::OpenOn(ShipTab::Management);
    const auto& page = UIShip::Instance()->GetPage<UIShipContentManagement>(ShipTab::Management);
    // One ship and nine free docks make the ten entries; a row for buying would be the eleventh.
    EXPECT_EQ(page.shipDataList.size(), 10) << "ten docks leave none to buy";
    const Text& name = *page.GetNode().Find("TxtShipName")->Get<Text>();
    EXPECT_FALSE(name.PlainText().empty());
    // The last row is a free dock. Choosing it has to clear the name and the commands that the
    // ship chosen before it left on the page.
    Rows(ShipTab::Management).back()->OnClickItem();
    EXPECT_FALSE(page.targetShipData);
    EXPECT_EQ(name.PlainText(), "") << "a free dock shows no ship's name";
    EXPECT_FALSE(page.GetNode().Find("objBtnCommand")->ActiveSelf());
}

/// A repair that is answered once the player has chosen another ship leaves that ship chosen.
TEST_F(HarbourScreens, ALateRepairLeavesTheShipChosenMeanwhile) {
    // Ship 1 comes with 10 where the other has 140, which gives the repair something to do; the
    // reply further down brings it back at 140.
    EnterHarbour(2, {Docked(1).Set("Drblt", 10), Docked(2)});
    Give("user_goods", GoodsType::Gold, 900'000);
    UIShip::OpenOn(ShipTab::Management);
    const auto& page = UIShip::Instance()->GetPage<UIShipContentManagement>(ShipTab::Management);
    ASSERT_EQ(page.targetShipData->Idx, 1);
    Click(page.GetNode(), "BtnShipCommand1");
    Click(TopPopup()->GetNode(), "BtnRepairGold");
    // The request is caught here but not answered yet, which opens the gap in which the player
    // chooses the other ship.
    EXPECT_THAT(AwaitRequest().path, testing::HasSubstr("ShipRepair"));

    Rows(ShipTab::Management).at(1)->OnClickItem();
    ASSERT_EQ(page.targetShipData->Idx, 2);
    // The reply speaks of ship 1 alone. A page that chose its ship from the reply, or started
    // again at the top row, would jump back to ship 1 here.
    Finish(Section("user_ships", {Docked(1)}).Dump());
    ASSERT_TRUE(page.targetShipData);
    EXPECT_EQ(page.targetShipData->Idx, 2);
}

TEST_F(HarbourScreens, TheShipyardShowsAFinishedBuildEvenBelowTheListsFoldOrElseTheShop) {
    // All six docks are taken, and the build has 30 seconds left. As idle ships are sorted first,
    // its row comes last.
    EnterHarbour(6, {Docked(1), Docked(2), Docked(3), Docked(4), Docked(5), Docked(6, TimeKind::InBuild, 30)});
    Shipyard& yard = *BuildingManager::Instance().Shipyard;
    yard.OnClickAction();
    EXPECT_EQ(UIShip::Instance()->selectShipTab, static_cast<int>(ShipTab::Shop)) << "the build is still running";
    UIManager::Instance().CloseAll(true);

    // One second more than the build had left.
    Pass(31);
    yard.OnClickAction();
    ASSERT_EQ(UIShip::Instance()->selectShipTab, static_cast<int>(ShipTab::Management));
    const auto& page = UIShip::Instance()->GetPage<UIShipContentManagement>(ShipTab::Management);
    ASSERT_TRUE(page.targetShipData);
    EXPECT_EQ(page.targetShipData->Idx, 6) << "its row lies below the five idle ships";
    EXPECT_TRUE(page.GetNode().Find("BtnReceive")->ActiveInHierarchy());
}

TEST_F(HarbourScreens, ATakenShipsReplyCountsEvenWithoutAShipAndTheNewShipKeepsItsMark) {
    // With -5 seconds left the build is over by the clock, while its record still says that it is
    // in build: it is ready to be taken but not yet taken.
    EnterHarbour(2, {Docked(1), Docked(2, TimeKind::InBuild, -5)});
    UIShip& screen = *UIShip::OpenOn(ShipTab::Management);
    screen.SetShipManagementBuildShipData();

    // The server still counts the build as running, and says how much gold there is.
    Click(screen.GetNode(), "BtnReceive");
    // The reply has two sections, and both must be applied although no ship is handed over: the
    // gold becomes 777, and the build goes back to 30 seconds left without a completion popup.
    Answer("ShipTmCpt", Section("user_ships", {Docked(2, TimeKind::InBuild, 30)})
                            .Set("user_goods", Count("user_goods", GoodsType::Gold, 777)["user_goods"]));
    EXPECT_EQ(User().GetUserGoods(GoodsType::Gold)->Cnt, 777);
    EXPECT_EQ(Fleet().GetShipData(2)->TimeKind, TimeKind::InBuild);
    EXPECT_FALSE(Top<PopupCreateShipComplete>());

    // The last reply put the end of the build 30 seconds ahead, so the record is made finished
    // again before the second try. It goes straight to the fleet, which takes the inner section
    // and not the map around it.
    Fleet().RecvServerData("user_ships", Section("user_ships", {Docked(2, TimeKind::InBuild, -5)})["user_ships"]);
    UIShip::Instance()->Refresh();
    UIShip::Instance()->SetShipManagementBuildShipData();
    Click(UIShip::Instance()->GetNode(), "BtnReceive");
    // This time the record comes back idle, which is what opens the completion popup. Pressing OK
    // there must not use up the new ship's mark, on which the tab's icon is checked as well.
    Answer("ShipTmCpt", Section("user_ships", {Docked(2)}));
    ASSERT_TRUE(Top<PopupCreateShipComplete>());
    Top<PopupCreateShipComplete>()->OnClickOk();
    EXPECT_TRUE(Fleet().GetShipData(2)->bNew);
    EXPECT_TRUE(UIShip::check_NewIconTab(static_cast<int>(ShipTab::Management)));
}

TEST_F(HarbourScreens, OnlyTheDocksPageGivesItsShipsTheRowsCommandsAndEachHalfSellsByItsOwnCommand) {
    // Index 1 is used twice, once in the docks and once in the storage. A sale sent to the wrong
    // half would therefore show in the last two checks, where the docked ship must remain and the
    // stored one must be gone.
    EnterHarbour(3, {Docked(1), Docked(2)}, {StoredShip(1)});
    const auto sells = [](const UIMyShipListItem* row) {
        return row->GetNode().Find("BtnRowSell")->ActiveInHierarchy();
    };
    UIShip::OpenOn(ShipTab::Management);
    EXPECT_TRUE(sells(Rows(ShipTab::Management).front()));
    UIShip::Instance()->SetTab(ShipTab::Storage);
    // The storage page has two lists, one for each half, and they are told apart by the name of
    // their node.
    const auto docked = Rows(ShipTab::Storage, "ScrollShip");
    const auto stored = Rows(ShipTab::Storage, "StorageScrollShip");
    ASSERT_FALSE(stored.empty());
    EXPECT_FALSE(sells(docked.front())) << "a tap on the row would ask about the storage first";
    EXPECT_FALSE(sells(stored.front()));

    stored.front()->OnClickItem();
    Click(TopPopup()->GetNode(), "BtnNo");
    // The top popup is looked up again after the click, because the confirmation goes to whichever
    // popup lies on top by then.
    TopPopup()->OnClickYes();
    // Answer hands back the request, whose index is checked, and delivers a record of type 0,
    // which stands for a ship that is gone.
    EXPECT_EQ(
        Answer("ShipStrgRemove", Section("user_ship_storages", {StoredShip(1).Set("SpTbIdx", 0)}))["SpIdx"].Dump(),
        "1");
    EXPECT_TRUE(Fleet().GetShipData(1));
    EXPECT_FALSE(Fleet().GetStorageShipData(1));
}

TEST_F(HarbourScreens, AnUpgradePreviewsItsStepAndOnlyALuckyOneShowsTheBonus) {
    EnterHarbour(2, {Docked(1), Docked(2)});
    Give("user_goods", GoodsType::Gold, 900'000);
    PopupData data;
    data.PopupObject = 1;
    auto* upgrade = PopupManager::Instance().Open<PopupShipUpgrade>(data);
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->GetNode().Find("TxtUserGold")->Get<Text>()->PlainText(), "900,000");
    Choose(*upgrade, "ToggleUpgrade0");
    // The label shows a hundredth of the record's number, so 720 reads 7.20. The previewed step
    // adds a twentieth: 720 + 36 = 756, shown as 7.56.
    EXPECT_EQ(upgrade->GetNode().Find("TxtUpgradeDesc")->Get<Text>()->PlainText(), "Speed 7.20 → 7.56");

    // Both replies bring the ship at the same speed of 756. Only the packed number differs, so the
    // change from 10 to 11 alone has to bring up the bonus popup, while the first reply leaves the
    // upgrade popup on top.
    const auto upgraded = [](int packed) {
        return Section("user_ship_upgrades", {Json::Map({{"SpIdx", 1}, {"SpUpLukCnt1", packed}})})
            .Set("user_ships", Section("user_ships", {Docked(1).Set("Speed", 756)})["user_ships"]);
    };
    Click(upgrade->GetNode(), "BtnOk");
    Answer("ShipUpgrade", upgraded(10));
    EXPECT_EQ(TopPopup(), upgrade);
    Choose(*upgrade, "ToggleUpgrade0");
    Click(upgrade->GetNode(), "BtnOk");
    Answer("ShipUpgrade", upgraded(11));
    ASSERT_TRUE(Top<PopupShipUpgradeLuckyBonus>());
}

/// A reply may take a ship away while a list, a popup or the warehouse still shows it: what remains of them asks
/// nothing of the ship.
TEST_F(HarbourScreens, WhatStillShowsAShipThatARepliesTookAwayAsksNothingOfIt) {
    EnterHarbour(3, {Docked(1), Docked(2), Docked(3)});
    Give("user_goods", GoodsType::Gold, 900'000);
    const auto takeAway = [](int idx) { return Section("user_ships", {Docked(idx).Set("SpTbIdx", 0)}); };
    // Does nothing unless an upgrade popup is on top, so it can be called whether or not one was
    // opened. If one is there, the choice makes it work out a preview for its ship.
    const auto chooseAnUpgrade = [] {
        if (auto* upgrade = Top<PopupShipUpgrade>())
            Choose(*upgrade, "ToggleUpgrade1");
    };

    // The docks list still holds the ship's record when its upgrade is asked for.
    const ShipDataPtr held = Fleet().GetShipData(1);
    User().RecvServerData(takeAway(1));
    UIMyShipListItem::Upgrade(held);
    chooseAnUpgrade();
    EXPECT_FALSE(Top<PopupShipUpgrade>());

    // The upgrade's own reply takes the ship away.
    UIMyShipListItem::Upgrade(Fleet().GetShipData(2));
    chooseAnUpgrade();
    Click(TopPopup()->GetNode(), "BtnOk");
    Answer("ShipUpgrade", takeAway(2));
    // Had the popup outlived the reply, this choice would make it ask about ship 2, which has just
    // gone.
    chooseAnUpgrade();
    EXPECT_FALSE(Top<PopupShipUpgrade>());

    // The warehouse, opened for the last ship as it goes, has none to repair or to load.
    const ShipDataPtr last = Fleet().GetShipData(3);
    User().RecvServerData(takeAway(3));
    UIManager::Instance().OpenUI<UIWarehouse>(UIManager::Hash("path", UIShip::Folder, "targetShipData", last));
    ASSERT_TRUE(UIWarehouse::Instance());
    Click(UIWarehouse::Instance()->GetNode(), "BtnRepair");
    EXPECT_EQ(TopPopup(), nullptr);
}

} // namespace
} // namespace game
