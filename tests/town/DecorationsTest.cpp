/*
 * Tests decorations in a scripted town: how path tiles join their neighbours, and which buildings
 * the harvest and start requests name. The town tests enter with given records, act on the
 * objects, then compare the request that was sent and feed in a reply or a refusal. The tile
 * shapes are tested on plain records, without a town.
 */
#include "tests/support/ScriptedTown.h"
#include "town/buildings/PathTiles.h"

#include <deque>

namespace game {
namespace {

using enum ItemType;

class DecorationsTest : public ScriptedTown {
protected:
    // UseSkill looks the character up by the index 50 that is given here, so a town can hold only
    // one of them.
    static Json Character(int row) { return Deco(50, row, 14, 14).Set("ChkETm", In(600)); }
    static void UseSkill() { Town().DecoSpecialSkill(Object(Decos, 50).BuildingData); }
};

TEST_F(DecorationsTest, PathsJoinTheirNeighboursOfTheSameRow) {
    constexpr std::pair West{2, 4}, East{6, 4}, South{4, 2}, North{4, 6};
    // The position in the list is the expected course. Five neighbours, two of them on the same
    // side, give 0 and not the 16 of a full cross; tiles that overlap or touch only at a corner
    // give 1, as if the tile stood alone.
    const std::vector<std::vector<std::pair<int, int>>> byCourse{
        {West, West, East, South, North},
        {{5, 4}, {6, 6}, {4, 4}},
        {West},
        {East},
        {South},
        {North},
        {West, East},
        {South, North},
        {West, North},
        {East, South},
        {West, South},
        {East, North},
        {East, South, North},
        {West, South, North},
        {West, East, North},
        {West, East, South},
        {West, East, South, North},
    };
    const BuildingData tile(Deco(1, Path, 4, 4));
    for (int course = 0; const auto& places : byCourse) {
        // A deque leaves its elements where they are as it grows, so the pointers in tiles stay
        // valid; a vector would move them. The first tile is of another row and lies to the east:
        // if it counted, West alone would give 6 instead of 2.
        std::deque<BuildingData> others{BuildingData(Deco(2, OtherPath, 6, 4))};
        std::vector<BuildingData*> tiles{&others.back()};
        for (const auto& [x, y] : places)
            tiles.push_back(&others.emplace_back(Deco(3, Path, x, y)));
        EXPECT_EQ(PathTiles(tiles).CourseIdxOf(tile), course++);
    }
    for (const auto& [course, variant] : {std::pair{2, 8}, {5, 8}, {8, 9}, {13, 10}, {14, 10}, {9, 4}})
        EXPECT_EQ(PathTiles::LookOf(1901, course).Variant, variant);
}

TEST_F(DecorationsTest, APathFromTheStorageIsJoinedWhileItIsInHand) {
    Enter({Deco(1, Path, 0, 0), Deco(2, OtherPath, 2, 0).Set("LandKnd", 2), Stored(1, Decos, Path, 1)});
    EXPECT_FLOAT_EQ(Town().DevExpUpValue, 1.5f);
    Main::Instance().SetBuildMode();
    Town().TakeOutOfStorage(User().BuildStorageDic.at(1), true);
    Town().MoveBuilding(CellLocation(2, 0).Position);
    Town().OnDragStopBuilding();
    // The lying tile has its neighbour in the east, course 3, and the one in hand has it in the
    // west, course 2.
    EXPECT_EQ(Object(Decos, 1).CourseIdx, 3);
    EXPECT_EQ(Town().SelectBuilding->CourseIdx, 2);
    Town().SelectBuilding->SetBuildingModeCmd(BuildCommand::Cancel);
    EXPECT_EQ(Object(Decos, 1).spriteRenderer->GetSprite()->Name, "106_1");
}

TEST_F(DecorationsTest, AHarvestIsSentOnceAndCanBeTriedAgainAfterARefusal) {
    Enter({Warehouse(1, 8, 8), Finished(Workshop(1, Hut, 0, 0)), Finished(Deco(1, Shrub, 15, 0)),
           Finished(Deco(2, Shrub, 6, 0)), Finished(Deco(3, Shrub, 5, 0)), Running(Deco(4, Shrub, 7, 0))});
    for (const auto& [building, request] :
         {std::pair{&Object(Builds, 1), "[[2,1]]"}, {&Object(Decos, 3), "[[3,3],[3,2],[3,1]]"}}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            building->OnClickBuildingAction();
            // The second click comes while the first request is unanswered and must not send
            // another. The refusal then has to free the building, or the second attempt would send
            // nothing.
            building->OnClickBuildingAction();
            EXPECT_EQ(Refuse("BuildTmCpt")["BdInfoLst"].Dump(), request);
        }
    }

    // One of them is gone before its effect has played.
    Object(Decos, 3).OnClickBuildingAction();
    Answer("BuildTmCpt", Reply({Running(Deco(3, Shrub, 5, 0)), Deco(2, 0, 0, 0)}));
    Pass(0.5);
}

TEST_F(DecorationsTest, TheHarvesterTakesWhatTheWarehouseHasRoomFor) {
    Enter({Warehouse(1, 8, 8), Character(Harvester), Finished(Workshop(1, Hut, 0, 12)),
           Finished(Workshop(2, Hut, 0, 8)).Set("MthdIdx", 1), Finished(Workshop(3, Hut, 0, 4))});
    // With 90 in stock, workshops 1 and 3 are harvested, while 2, which is set to another method,
    // is left out. At 100 the warehouse has no room and only the popup comes.
    Give("user_items", 1101, 90);
    UseSkill();
    EXPECT_EQ(Answer("BuildTmCpt", Count("user_items", 1101, 100))["BdInfoLst"].Dump(), "[[2,1],[2,3]]");
    UseSkill();
    EXPECT_TRUE(SentNothing());
    EXPECT_EQ(PopupText(), TextData::GetText(TextCategory::Storage, 8));
}

TEST_F(DecorationsTest, TheStarterPromisesStockOnceAndBuysOnlyTheShortfall) {
    Give("user_build_trees", Cooperage, 3);
    Enter({Character(Starter), Workshop(1, Cooperage, 0, 12), Workshop(2, Cooperage, 0, 8),
           Workshop(3, Cooperage, 0, 4)});
    // Product 1204 costs 11 gold; 1102 cannot be bought.
    struct Case {
        int Buyable, Unbuyable, Gold;
        std::size_t Started;
    };
    // The cases fit a need of 3 of each product per workshop. With 4 of product 1204, a second
    // workshop lacks 2, which cost 22 gold, so 21 gold starts one and 22 starts two. All three
    // need 9, and the missing 5 cost 55. With 8 of product 1102 the third cannot start, whatever
    // the gold. If each workshop were checked against the whole stock, no shortfall would show at
    // 4.
    for (const Case c : {Case{3, 9, 0, 1}, {4, 9, 21, 1}, {4, 9, 22, 2}, {4, 9, 55, 3}, {9, 8, 999, 2}}) {
        Give("user_items", 1204, c.Buyable);
        Give("user_items", 1102, c.Unbuyable);
        Give("user_goods", GoodsType::Gold, c.Gold);
        UseSkill();
        EXPECT_EQ(Answer("BuildTmStart", Reply({}))["BdInfoLst"].Items().size(), c.Started) << c.Gold;
    }
}

} // namespace
} // namespace game
