/*
 * Tests how buildings are placed, moved and stored in edit mode, against a scripted server. A test
 * enters a town with given records, takes a building in hand by Buy, Lift or from the storage,
 * drags it and gives a command, then checks the request and what the town looks like after the
 * reply or refusal. DragTo and Do act on the building in hand, so one of the former has to come
 * first. The count of built cells shows whether a footprint was left behind or lost.
 */
#include "core/Define.h"
#include "story/StoryAssetData.h"
#include "story/StoryManager.h"
#include "tests/support/BakedStory.h"
#include "tests/support/ScriptedTown.h"
#include "town/WorldUIManager.h"
#include "town/overlays/UIBuildingEdit.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using enum ItemType;

class EditModeTest : public ScriptedTown {
protected:
    static void Buy(ItemType type, int row) {
        Town().BuyItIdx = static_cast<int>(GoodsType::Gold);
        Main::Instance().SetBuildMode(TableDataManager::Instance().GetBuildingBaseData(type, row));
    }
    // Enters build mode only if the town is not in it yet, so several buildings can be lifted one
    // after another and their changes go out in one request on leaving.
    static void Lift(Building& building) {
        if (Main::Instance().State != MainState::Build)
            Main::Instance().SetBuildMode();
        Town().OnClickDownBuilding = &building;
        Town().InitMoveBuilding(Vec3(0));
    }
    static void DragTo(int x, int y) { Town().MoveBuilding(CellLocation(x, y).Position); }
    static void Do(BuildCommand command) { Town().SelectBuilding->SetBuildingModeCmd(command); }
    // Closes whichever screen is the current one, so nothing else may be open over the edit
    // screen.
    static void Leave() { UIManager::Instance().GetUIBaseNow()->OnClickCloseUI(); }
    /// The design tables arrive anew, without that row of the building table.
    static void LoseRow(int row) {
        TableDataManager& tables = TableDataManager::Instance();
        tables.Init();
        for (const auto& [number, table] : ShippedTables().Published) {
            Json rows = table->ForClient(server::LanguageCode::en);
            if (number == static_cast<int>(ReferenceDBType::Builds)) {
                // The first column of the building table is the row's number, by which the row is
                // dropped.
                std::erase_if(rows.EditItems(),
                              [row](const Json& shipped) { return *shipped.Items().front().IfInteger() == row; });
            }
            tables.LoadGetReferenceDB(number, rows);
        }
        // Without this check, a row that was still found would let the tests pass without testing
        // a loss.
        ASSERT_FALSE(tables.GetBuildingBaseData(Builds, row));
    }
    // The state alone does not prove that edit mode has ended: a building left in hand or a busy
    // builder would disturb the next edit.
    static bool IsInTown() {
        return Main::Instance().State == MainState::Town && !Town().SelectBuilding &&
               Town().BuilderTemplate.BuilderState == BuilderState::None;
    }
};

TEST_F(EditModeTest, ANewBuildingTakesItsIndexFromItsOwnReplyAndIsOfferedAgainUpToTheLimit) {
    Enter({Workshop(1, Hut, 0, 0)});
    Buy(Builds, Hut);
    const Handle<Building> placed = Town().SelectBuilding;
    // This reply has nothing to do with the placement, though it brings a hut and new indices. The
    // building in hand must not take any of them and keeps 0 until MakeBuild is answered.
    User().RecvServerData(Reply({Running(Workshop(1, Hut, 0, 0)), Deco(4, Shrub, 15, 15), Deco(9, 0, 0, 0)}));
    EXPECT_EQ(placed->BuildingData->Idx, 0);

    DragTo(4, 0);
    Do(BuildCommand::Build);
    Refuse("MakeBuild");
    // After a refusal the same object is still in hand, so the player can try again without buying
    // anew.
    ASSERT_EQ(Town().SelectBuilding, placed);
    Do(BuildCommand::Build);
    // Given while the first request is still unanswered, so it must not place a second hut.
    Do(BuildCommand::Build);
    EXPECT_EQ(Answer("MakeBuild", Reply({Workshop(1, Hut, 0, 0), Workshop(2, Hut, 4, 0)}))["XPos"], 4);
    EXPECT_EQ(&Object(Builds, 2), placed);
    EXPECT_TRUE(placed->GetNode().Find("build_2002"));
    // Two huts of 16 cells each; the next one is already in hand but takes no cells yet.
    EXPECT_EQ(BuiltCells(), 32);

    DragTo(8, 0);
    Do(BuildCommand::Build);
    Answer("MakeBuild", Reply({Workshop(3, Hut, 8, 0)}));
    // The third hut reaches the limit, so no fourth is offered and edit mode ends by itself.
    EXPECT_TRUE(IsInTown());
}

TEST_F(EditModeTest, APlacementCancelledAfterItWasSentStillStands) {
    Enter({});
    Buy(Builds, Hut);
    Do(BuildCommand::Build);
    // The request is already on its way, so the cancel can only empty the hand. The hut is then
    // made from the reply, at the place that the reply names.
    Do(BuildCommand::Cancel);
    Answer("MakeBuild", Reply({Workshop(1, Hut, 2, 3)}));
    EXPECT_EQ(PlaceOf(Object(Builds, 1)), std::pair(2, 3));
    EXPECT_EQ(BuiltCells(), 16);
    EXPECT_TRUE(IsInTown());
}

TEST_F(EditModeTest, ABlockedDragSnapsToTheNearestPlaceAndLeavesAGhost) {
    Enter({Workshop(1, Hut, 0, 0), Workshop(2, Hut, 8, 8)});
    const Node& ghost = *Town().GetNode().Find("Ghost");
    Lift(Object(Builds, 1));
    // A hut at 7, 8 would overlap the one at 8, 8. At 4, 8 it takes the columns 4 to 7 and just
    // fits beside it.
    DragTo(7, 8);
    EXPECT_EQ(PlaceOf(Object(Builds, 1)), std::pair(4, 8));
    EXPECT_TRUE(ghost.ActiveSelf());
    Town().OnDragStopBuilding();
    EXPECT_FALSE(ghost.ActiveSelf());

    // Cancel puts it down where it stands.
    Do(BuildCommand::Cancel);
    EXPECT_TRUE(IsBuilt(4, 8));
    EXPECT_FALSE(IsBuilt(0, 0));
}

TEST_F(EditModeTest, OnlyRealChangesAreSentAndRefusedOnesAreUndone) {
    Enter({Workshop(1, Hut, 0, 0), Deco(1, Shrub, 9, 9), Deco(2, Shrub, 12, 12)});
    Lift(Object(Builds, 1));
    const Vec2 home = Object(Builds, 1).GetNode().Position();
    DragTo(4, 4);
    // A late reply still has the old place.
    User().RecvServerData(Reply({Workshop(1, Hut, 0, 0)}));
    Lift(Object(Decos, 1));
    DragTo(10, 10);
    // Back where it began, so this shrub must be missing from the request although it was moved
    // twice.
    DragTo(9, 9);
    Lift(Object(Decos, 2));
    // A turn without a move is a change too: the request has the old place with Course 1.
    Do(BuildCommand::Rotate);
    Leave();
    EXPECT_EQ(Refuse("MoveBuild")["BuildList"].Dump(), R"([{"XPos":4,"YPos":4,"Course":0,"BdTp":2,"BdIdx":1},)"
                                                       R"({"XPos":12,"YPos":12,"Course":1,"BdTp":3,"BdIdx":2}])");

    EXPECT_TRUE(IsInTown());
    EXPECT_EQ(Vec2(Object(Builds, 1).GetNode().Position()), home);
    // A positive x scale is the unturned look, so the refusal has undone the rotation as well as
    // the move.
    EXPECT_GT(Object(Decos, 2).spriteRenderer->GetNode().LocalScale().x, 0);
    EXPECT_TRUE(IsBuilt(0, 0));
    // The hut's 16 cells and one for each shrub.
    EXPECT_EQ(BuiltCells(), 18);

    Main::Instance().SetBuildMode();
    Leave();
    EXPECT_TRUE(SentNothing());
    EXPECT_TRUE(IsInTown());
}

TEST_F(EditModeTest, StoredCopiesComeOutOneAfterAnotherAndNeverAsAnotherKindOfTheSameRowNumber) {
    constexpr int Shared = 1001;
    ASSERT_TRUE(TableDataManager::Instance().GetBuildingBaseData(Decos, Shared));
    // Both entries have the same row number, and only the item type tells the decoration from the
    // building.
    Enter({Stored(1, Decos, Shared, 1), Stored(2, Builds, Shared, 2)});
    Main::Instance().SetBuildMode();
    ASSERT_TRUE(Town().TakeOutOfStorage(User().BuildStorageDic.at(2), true));
    DragTo(0, 0);
    Do(BuildCommand::Build);
    EXPECT_EQ(Answer("TakeBuild", Reply({Workshop(5, Hut, 0, 0), Stored(2, Builds, Shared, 1)}))["StrgIdx"], 2);
    EXPECT_TRUE(Town().GetBuilding(Builds, 5));
    // One copy is left in entry 2, so it comes to hand next. A search by row number alone could
    // find entry 1, the decoration, instead.
    EXPECT_EQ(Town().SelectBuilding->BuildingData->ItemType, Builds);

    Do(BuildCommand::Cancel);
    EXPECT_TRUE(SentNothing());
    // The cancelled copy was never sent, so the count stays at the 1 that the last reply gave.
    EXPECT_EQ(User().get_UserStorageCnt(Builds, Shared), 1);
    EXPECT_EQ(BuiltCells(), 16);
}

TEST_F(EditModeTest, ACopyWhoseRowTheTablesHaveLostIsPlacedWithoutAnObjectAndEditModeStillEnds) {
    Enter({Stored(1, Builds, Hut, 1)});
    Main::Instance().SetBuildMode();
    ASSERT_TRUE(Town().TakeOutOfStorage(User().BuildStorageDic.at(1), true));
    DragTo(0, 0);
    Do(BuildCommand::Build);
    // The row vanishes between the request and its reply, so the reply names a building that the
    // tables can no longer describe.
    LoseRow(Hut);
    Answer("TakeBuild", Reply({Workshop(5, Hut, 0, 0), Stored(1, Builds, Hut, 0)}));
    EXPECT_FALSE(Town().SelectBuilding);
    EXPECT_FALSE(Town().GetBuilding(Builds, 5));
    // The record is kept although no object could be made from it, and it takes no cells.
    EXPECT_TRUE(Town().buildingDataDic.contains(Town().GetBuildingKey(Builds, 5)));
    EXPECT_EQ(BuiltCells(), 0);

    Leave();
    EXPECT_TRUE(IsInTown());
}

TEST_F(EditModeTest, AMoveIsSentAndEditModeEndsWhenAReplyHasGivenTheBuildingARowThatTheTablesLack) {
    Enter({Workshop(1, Hut, 0, 0)});
    Lift(Object(Builds, 1));
    DragTo(4, 4);
    // Changes the row of the building in hand to one without base data. The move to 4, 4 must
    // still be sent, which needs only the type, index, place and course.
    User().RecvServerData(Reply({Workshop(1, 9999, 0, 0)}));
    ASSERT_FALSE(Town().buildingDataDic.at(Town().GetBuildingKey(Builds, 1))->BaseData);
    Leave();
    EXPECT_EQ(Answer("MoveBuild", Reply({}))["BuildList"].Dump(),
              R"([{"XPos":4,"YPos":4,"Course":0,"BdTp":2,"BdIdx":1}])");
    EXPECT_TRUE(IsInTown());
}

TEST_F(EditModeTest, GroundPlatesAreMadeOnceWhenFirstAskedForAndShowEachFootprintOnlyWhileAsked) {
    Enter({Workshop(1, Hut, 0, 0), Deco(2, Shrub, 8, 8)});
    Building& hut = Object(Builds, 1);
    Building& shrub = Object(Decos, 2);
    const auto plate = [](Building& building) { return building.GetNode().Find("Ground"); };
    const auto footprint = [](const Building& building) {
        const BuildingBaseData& row = *building.BuildingData->BaseData;
        return Vec3(Vec2(row.Width, row.Height) / float(Define::CellsPerZone), 1) - Define::BuildingMinVec;
    };
    Main::Instance().SetBuildMode();
    // Build mode by itself makes no plates; they come with the first set_ShowGround(true).
    EXPECT_FALSE(plate(hut));

    Town().set_ShowGround(true);
    for (Building* building : {&hut, &shrub}) {
        ASSERT_TRUE(plate(*building));
        EXPECT_TRUE(plate(*building)->ActiveInHierarchy());
        EXPECT_EQ(plate(*building)->LocalScale(), footprint(*building));
    }
    // The same node and an unchanged number of children after hiding and showing prove that the
    // plate is reused, not made a second time.
    const Node* made = plate(hut);
    const int parts = hut.GetNode().ChildCount();
    Town().set_ShowGround(false);
    EXPECT_FALSE(plate(hut)->ActiveSelf());
    EXPECT_FALSE(plate(shrub)->ActiveSelf());
    Town().set_ShowGround(true);
    EXPECT_EQ(plate(hut), made);
    EXPECT_EQ(hut.GetNode().ChildCount(), parts);
    EXPECT_TRUE(plate(hut)->ActiveSelf());
}

TEST_F(EditModeTest, APlacementLeftOpenUnderAStoryThatWaitsForItToCloseKeepsItsButtons) {
    Enter({});
    Buy(Builds, Hut);
    const UIBuildingEdit& edit = *WorldUIManager::Instance().BuildingEdit;
    ASSERT_TRUE(edit.GetNode().ActiveInHierarchy());
    // The story locks the buttons, waits until everything is closed, and unlocks them only after
    // that.
    Resources::Get().AddText(StoryAssetData::AssetPath("PLACING"),
                             BakedStory({{STORYKIND::BTN_ALL_LOCK},
                                         {STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::POPUP_ALL_CLOSE_CHK)},
                                         {STORYKIND::BTN_ALL_UNLOCK}}));
    StoryManager& story = StoryManager::instance();
    story.StartStory(STORY_START_POINT::NONE, "PLACING");
    Frames(2);
    ASSERT_EQ(story.SubIdx, 1);
    // SubIdx 1 is the waiting step. If the lock held for these buttons too, the placement could
    // not be closed and the story would wait forever.
    for (const char* button : {"BtnCancel", "BtnBuild"})
        EXPECT_TRUE(edit.GetNode().Find(button)->GetInChildren<CustomButton>()->Enabled()) << button;

    // Closing the placement ends the wait, so the story runs to its end.
    Click(edit.GetNode(), "BtnCancel");
    Frames(2);
    EXPECT_FALSE(story.isPlay());
    EXPECT_TRUE(IsInTown());
}

TEST_F(EditModeTest, PuttingAllInStopsAtTheStoragesLimitAndSparesTheBuildingInHand) {
    Enter({Workshop(1, Hut, 8, 8), Deco(1, Shrub, 0, 0), Deco(2, Shrub, 1, 0), Deco(3, Shrub, 2, 0),
           Stored(1, Decos, Shrub, 97)});
    Lift(Object(Builds, 1));
    // The storage has 97 shrubs and takes two more up to 99, so the request names shrubs 1 and 2,
    // and the third stays in the town.
    Town().send_AllPutin(Decos, Shrub, RemoveBuildType::PutIn);
    EXPECT_EQ(Answer("RemoveBuild", Reply({Deco(1, 0, 0, 0), Deco(2, 0, 0, 0)}))["BdIdxList"].Dump(), "[1,2]");
    EXPECT_THAT(PopupText(), testing::StartsWith(TextData::GetText(TextCategory::Inven, 5)));
    // Only shrub 3 counts, since the hut in hand has given up its cells.
    EXPECT_EQ(BuiltCells(), 1);
    EXPECT_TRUE(Town().SelectBuilding->IsLifted());

    // Even a storage that is over its limit takes nothing more.
    User().RecvServerData(Reply({Stored(1, Decos, Shrub, 120)}));
    // With 120 stored, the room left is below zero and has to count as none; as an unsigned number
    // it would be huge.
    EXPECT_TRUE(Town().get_BuildList(Decos, Shrub).empty());

    // Row 0 stands for a building that is gone. It is the one in hand, so the hand must be emptied
    // too.
    User().RecvServerData(Reply({Workshop(1, 0, 0, 0)}));
    EXPECT_FALSE(Town().SelectBuilding);
    Lift(Object(Decos, 3));
    // The cell marker must have outlived the removed building to be shown under the next one.
    EXPECT_TRUE(Town().tempCellTr->ActiveInHierarchy());
}

TEST_F(EditModeTest, AGrownWarehouseTakesItsCellsAndRecordsWithoutARowOrAPlaceAreLeftOut) {
    Enter({Warehouse(6, 0, 0), Running(Workshop(1, 9999, 8, 8)), Deco(1, 9999, 5, 5), Deco(2, Shrub, 99, 0)});
    // Only the warehouse is left: the workshop and the first decoration have a row that the tables
    // lack, and the shrub at 99, 0 has no place in the town.
    EXPECT_EQ(Town().BuildingDic.size(), 1);
    EXPECT_EQ(BuiltCells(), 16);
    User().RecvServerData(Reply({Warehouse(7, 2, 2)}));
    // The new footprint overlaps the old one. The 16 old cells are freed before 25 are taken; any
    // left behind would push the count above 25.
    EXPECT_EQ(BuiltCells(), 25);
    EXPECT_EQ(Town().UserStorageLevel, 7);
    EXPECT_EQ(Object(Etc_Builds, 1).spriteRenderer->GetSprite()->Name, "save3");
}

} // namespace
} // namespace game
