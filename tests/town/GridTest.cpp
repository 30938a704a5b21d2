/*
 * Checks the town grid through the ScriptedTown fixture: its bounds, its searches for free cells,
 * its two lands and the keys of its buildings. A test feeds records in with Enter or Give, then
 * asks the shared Grid(), Town() and PathManager what came of them. As that state is shared, a
 * test can also set it before Enter, to stand for what an earlier player left behind.
 */
#include "tests/support/ScriptedTown.h"
#include "town/PathManager.h"

#include <set>

namespace game {
namespace {

using GridTest = ScriptedTown;

TEST_F(GridTest, NothingLiesOutsideTheGridAndNoLandIsLargerThanTheLargest) {
    Enter({Deco(1, Shrub, 15, 15)});
    for (const auto& [x, y] : {std::pair{0, 16}, {1, -1}, {-1, 16}, {16, 0}})
        EXPECT_EQ(Grid().GetCell(x, y), nullptr) << x << ' ' << y;
    EXPECT_EQ(Grid().GetCellByLocation({40, -3}, true), Grid().GetCell(15, 0));
    EXPECT_EQ(CellLocation(Grid().GetCell(3, 5)->Position() + Vec3(20, 0, 0)), CellLocation(3, 5));

    // Sizes 60, 0 and 1 << 30 leave the side at 16, while 56 is taken. It comes last because the
    // rows before it expect 16. The shrub on the corner cell has to survive them all.
    for (const auto& [size, side] : {std::pair{60, 16}, {0, 16}, {1 << 30, 16}, {56, 56}}) {
        Give("user_lands", LandKind::Tessara, size);
        EXPECT_EQ(Grid().CellWidth, side);
        EXPECT_TRUE(IsBuilt(15, 15));
        EXPECT_EQ(BuiltCells(), 1);
    }
}

TEST_F(GridTest, TheTwoSearchesBreakTiesDifferently) {
    Enter({Deco(1, Shrub, 0, 0)});
    auto& paths = PathManager::Instance();
    EXPECT_EQ(Grid().FindCreateBuildCell(0, 0, 2, 2), Grid().GetCell(0, 1));
    EXPECT_EQ(paths.GetBuildShortCell(Grid().GetCell(0, 0), 2, 2), Grid().GetCell(1, 0));
    // A 4 by 4 piece asked for at the far corner backs up to 12,12, since 12 + 4 = 16 just fits.
    EXPECT_EQ(paths.GetBuildShortCell(Grid().GetCell(15, 15), 4, 4), Grid().GetCell(12, 12));
    EXPECT_EQ(Grid().FindCreateBuildCell(0, 0, 16, 16), nullptr);
}

TEST_F(GridTest, AFullLandOffersAnExpansionOnlyWhenOneIsOpen) {
    Enter({});
    Grid().OpenLackLand({});
    EXPECT_EQ(TopPopup()->PopupData.PopupType, PopupType::One);
    User().GetUserGoods(GoodsType::DevLevel)->Cnt = 2;
    Grid().OpenLackLand({});
    EXPECT_EQ(TopPopup()->PopupData.PopupType, PopupType::Two);
}

// A missing picture fails the test by itself.
TEST_F(GridTest, BothLandsHaveTheirPicturesAtEverySizeAndKeepTheirOwnBuildings) {
    Enter({Deco(1, Shrub, 0, 0), Deco(2, Shrub, 5, 5).Set("LandKnd", LandKind::Lido)});
    for (const LandKind land : {LandKind::Lido, LandKind::Tessara}) {
        for (int size = 16; size <= GridManager::LandSizeMax; size += 4) {
            User().GetUserLand(land)->Cnt = size;
            Grid().RefreshLandKind(land);
        }
        EXPECT_EQ(Town().BuildingDic.size(), 1);
        EXPECT_EQ(IsBuilt(5, 5), land == LandKind::Lido);
        EXPECT_EQ(Town().get_BuildingData(ItemType::Decos, Shrub, land)->LandKind, land);
    }
    // The count spans both lands, while BuildingDic holds just the land on show.
    EXPECT_EQ(Town().GetBuildCnt(ItemType::Decos, Shrub), 2);
}

TEST_F(GridTest, KeysOfDifferentKindsNeverMeet) {
    std::set<int> keys{BuildingManager::GetBuildingKey(ItemType::Etc_Builds, 1)};
    EXPECT_TRUE(keys.contains(6001));
    for (const ItemType type : {ItemType::Builds, ItemType::Decos}) {
        // insert reports false for a key already present, so the first clash stops the test and
        // names its index.
        for (int idx = 1; idx < 5000; ++idx)
            ASSERT_TRUE(keys.insert(BuildingManager::GetBuildingKey(type, idx)).second) << idx;
    }
}

TEST_F(GridTest, APlayerDoesNotStartOnALandThatOnlyTheLastOneHad) {
    Grid().SelectLandKind = LandKind::Lido;
    Enter({Workshop(1, Hut, 0, 0)});
    EXPECT_EQ(Grid().SelectLandKind, LandKind::Tessara);
    EXPECT_TRUE(IsBuilt(0, 0));
}

} // namespace
} // namespace game
