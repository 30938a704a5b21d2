/*
 * Plays one long sitting in the town with taps, drags and the wheel: a first harvest, moving,
 * storing and selling a building, two skill decorations, the storage upgrade and two land
 * purchases. The steps build on each other, since each uses the goods, level or buildings that
 * earlier ones left, so their order matters. Between them the server grants experience and gold to
 * open the later features. At the end the state is written out as text, the town is entered again,
 * and both texts must agree.
 */
#include "core/Main.h"
#include "core/TextData.h"
#include "server/town/Levels.h"
#include "tests/journeys/TownWithHut.h"
#include "tests/support/TownRoad.h"
#include "town/CameraManager.h"
#include "town/GridManager.h"
#include "ui/PopupManager.h"

namespace game {
namespace {

/// Everything that the town offers, in one sitting and with the mouse alone.
struct WholeTownJourney : TownWithHut {
    static constexpr int Path = 106, Starter = 401, Harvester = 402;

    static BuildingManager& Town() { return BuildingManager::Instance(); }
    // Dereferences what it finds, so the building must stand in the town; absence is checked by
    // count instead, as after the sale.
    static Building& Find(ItemType type, int row) { return *Handle<Building>(Town().FindBuilding(type, row)); }
    // Looked up afresh at each call, because the hut is stored, taken out, sold and bought again
    // along the way.
    static Building& TheHut() { return Find(ItemType::Builds, HutRow); }
    static std::int64_t Stock(int product) { return UserDataManager::Instance().GetUserItem(product)->Cnt; }

    /// All that must outlive a restart.
    static std::set<std::string> State() {
        std::set<std::string> state;
        for (const auto& [key, record] : Town().buildingDataDic) {
            state.insert(Format("{0}: row {1} on {2} at {3},{4} mirrored {5} level {6}", key, record->TableIdx,
                                record->LandKind, record->XPos, record->YPos, record->FlipX, record->Level));
        }
        for (const GoodsType goods : EnumValues<GoodsType>())
            state.insert(Format("{0} {1}", goods, Goods(goods)));
        for (const LandKind land : {LandKind::Tessara, LandKind::Lido})
            state.insert(Format("{0} {1}", land, UserDataManager::Instance().GetUserLand(land)->Cnt));
        state.insert(Format("fish {0}", Stock(Fish)));
        return state;
    }

    // Errand popups can open after almost any step and would cover the next target, so they are
    // closed after each tap.
    void Click(const drive::Target& target) {
        Play().Tap(target);
        drive::CloseErrandPopups(Play());
    }
    void OpenMenu(const char* entry) {
        Play().Until("BtnMenu");
        // The menu may still be open from before; then its entry is in view and BtnMenu is left
        // alone.
        if (!Driver::Sees(entry))
            Play().Tap("BtnMenu");
        Play().Tap(entry);
    }
    void OpenMarket(const char* tab) {
        OpenMenu("BtnMarket");
        Play().Tap(tab);
    }
    /// Turns the wheel over the list until the card is well in view.
    void ClickCard(const std::string& label) {
        for (int turn = 0; turn < 40 && !Driver::Sees(Label{label}); ++turn) {
            // The wheel acts on what lies under the pointer, so the pointer is brought to the
            // middle of the screen first. The search gives up after 40 turns.
            Input::Get().Move(0, Screen::Get().Size() / 2.0f);
            Play().Wheel(-1);
        }
        Click(Label{label});
    }
    void DragTo(Building& building, int x, int y) {
        const BuildingData& record = *building.BuildingData;
        const Camera& camera = *CameraManager::Instance().MainCamera;
        Play().Until(building.GetNode());
        const Vec2 grip = drive::AimAt(building.GetNode()).Point.value();
        // To the middle of the cell, not its corner.
        const Vec3 way = CellLocation(x, y).Position + Vec3(20, 0, 0) - CellLocation(record.XPos, record.YPos).Position;
        // The way between the cells is in world units and the drag in pixels. A way of (120, 40)
        // at 2 units per pixel becomes a drag of (60, 20).
        Play().Drag(grip, grip + Vec2(way) / camera.UnitsPerPixel());
        // The record is held by reference, so this reads the position after the drag.
        ASSERT_EQ(std::pair(record.XPos, record.YPos), std::pair(x, y));
    }
    void BuyDecoration(int row, int x, int y) {
        OpenMarket("TabDecos");
        ClickCard(TextData::GetItemTypeText(ItemType::Decos, row));
        DragTo(*Town().SelectBuilding, x, y);
        Click("BtnBuild");
        // Build mode can stay on after a decoration is placed; it is left here so that the next
        // step starts from the town.
        if (Main::Instance().State == MainState::Build)
            Click("BtnCancel");
    }
    void BuyHut() {
        OpenMarket("TabBuildings");
        Click(Label{"Fisherman's Hut"});
        Click("BtnPrice0");
        DragTo(*Town().SelectBuilding, 6, 4);
        Click("BtnBuild");
    }
    void DismissNews() {
        // Popups may follow one another with a pause between, so a second passes before each
        // count, and the loop ends only when none has come in that time.
        for (Play().Wait(1); PopupManager::Instance().GetPopupCnt() > 0; Play().Wait(1))
            Click(Driver::Sees("BtnOk") ? "BtnOk" : "BtnClose");
    }

    void MakeTheFirstHarvest() {
        Click("BtnInvestIp");
        Click("tree_1001");
        Click("BtnUpgrade");
        Click("PopupNewBuild/BtnOk");
        Click("BtnClose");
        BuyHut();
        // The hut is the first errand, whose reward brings the second level.
        Play().Until("PopupUserLevelUp");
        DismissNews();
        Click(TheHut().GetNode());
        // BtnCommand1 is needed only while the hut is idle; if it is already at work, the step is
        // skipped.
        if (TheHut().BuildingData->TimeKind == TimeKind::Wait)
            Click("BtnCommand1");
        Click("BtnCommand2");
        Play().Until("BtnProduct");
        Click("BtnProduct");
        DismissNews();
        EXPECT_EQ(Stock(Fish), 5);
        EXPECT_EQ(Goods(GoodsType::UserLevel), 2);
    }

    void MoveStoreTakeOutAndSell() {
        Play().Hold(TheHut().GetNode(), 1);
        DragTo(TheHut(), 10, 2);
        Click("BtnRotate");
        Click("BtnComplete");
        EXPECT_TRUE(TheHut().BuildingData->FlipX);

        OpenMenu("BtnEdit");
        Click(TheHut().GetNode());
        Click("BtnPutBuild");
        // It comes out again on ground that a decoration has left in this same stay.
        Building& well = Find(ItemType::Decos, 801);
        Click(well.GetNode());
        DragTo(well, 1, 1);
        Click("UIInvenListItem");
        Click("PopupBuildCommand/BtnYes");
        DragTo(*Town().SelectBuilding, 12, 12);
        Click("BtnBuild");
        // A popup at this point would mean that the spot was refused.
        ASSERT_EQ(PopupManager::Instance().GetPopupCnt(), 0);

        Click(TheHut().GetNode());
        Click("BtnSell");
        Click("BtnYes");
        Click("BtnComplete");
        EXPECT_EQ(Town().GetBuildCntAll(ItemType::Builds, HutRow), 0);
    }

    void UseBothSkills() {
        BuyHut();
        BuyDecoration(Starter, 1, 5);
        BuyDecoration(Harvester, 12, 2);
        DismissNews();
        Click(Find(ItemType::Decos, Starter).GetNode());
        Click("BtnCommand6");
        EXPECT_EQ(TheHut().BuildingData->TimeKind, TimeKind::InProgress);
        // Gives the production that the first decoration started time to finish, so that the
        // second has something to gather.
        Play().Wait(32);
        Click(Find(ItemType::Decos, Harvester).GetNode());
        Click("BtnCommand6");
        // The 5 fish of the first harvest plus at least 5 gathered now.
        EXPECT_GE(Stock(Fish), 10);
        DismissNews();
    }

    void SellStockAndUpgrade() {
        const std::int64_t fish = Stock(Fish);
        Click("BtnStorage");
        Click("BtnDumpSell");
        Click("UIStorageListItem");
        Click("SliderCnt");
        Click("PopupItemCnt/BtnYes");
        // The tap on the slider picks some count along its length, so the check asks only that the
        // stock fell.
        EXPECT_LT(Stock(Fish), fish);
        Click("BtnUpgrade");
        Click("BtnYes");
        Click("BtnOk");
        Click("BtnClose");
        EXPECT_EQ(Town().UserStorageLevel, 2);
    }

    // The card is found by its price as displayed, thousands separator included.
    void BuyLand(const std::string& price) {
        OpenMarket("TabLands");
        ClickCard(price);
        Click("BtnBuyGold");
        Click("BtnOk");
    }
};

TEST_F(WholeTownJourney, FromTheFirstNodeToTheSecondLandAndBackAfterARestart) {
    EnterTown();
    MakeTheFirstHarvest();
    MoveStoreTakeOutAndSell();
    BuyDecoration(Path, 5, 8);

    // The rest opens only after some hours of play.
    Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        server::Earn(call, server::GoodsType::UserExp, 100);
        server::Earn(call, server::GoodsType::DevExp, 1830);
        server::Earn(call, server::GoodsType::Gold, 10'000);
    });
    EnterTown();
    UseBothSkills();
    SellStockAndUpgrade();
    BuyLand("500");
    BuyLand("5,000");
    Click("BtnLandSwitch");
    EXPECT_EQ(GridManager::Instance().SelectLandKind, LandKind::Lido);

    const std::set<std::string> left = State();
    // Makes sure that both purchases are in the saved state, so the comparison below cannot pass
    // on a town without them.
    EXPECT_THAT(left, testing::IsSupersetOf({"Tessara 20", "Lido 20"}));
    EnterTown();
    EXPECT_EQ(State(), left);
}

} // namespace
} // namespace game
