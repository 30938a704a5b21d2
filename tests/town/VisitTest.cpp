/*
 * Checks the town while the player visits a host. Visit builds the host's data as a separate
 * UserData, switches the shared User() to it and refreshes the land, so the same Object() and
 * Town() calls then read the host's buildings. News for the player still goes into the player's
 * own data and shows once the mode is switched back.
 */
#include "tests/support/ScriptedTown.h"

namespace game {
namespace {

using enum ItemType;

class VisitTest : public ScriptedTown {
protected:
    // Returns the host so a test can change its friend index or hearts after the visit has begun.
    // The land is 20 wide, which makes room for buildings at 16,16.
    static UserDataPtr Visit(const std::vector<Json>& records) {
        auto host = std::make_shared<UserData>();
        host->UserID = 77;
        host->GetUserGoods(GoodsType::DevLevel)->Cnt = 1;
        host->CheckStartTime = TimeManager::Now();
        host->RecvServerData(Reply(records));
        host->RecvServerData(Count("user_lands", LandKind::Tessara, 20));
        User().SetUserMode(false, host);
        Grid().RefreshLandKind(LandKind::Tessara);
        return host;
    }
};

TEST_F(VisitTest, TheHostsTownIsUntouchedByNewsOfThePlayersOwn) {
    Enter({Workshop(1, Hut, 0, 0), Deco(1, Shrub, 9, 9)});
    Visit({Workshop(1, Cooperage, 16, 16), Deco(1, Path, 0, 0), Deco(2, Path, 0, 2)});
    EXPECT_EQ(Object(Decos, 1).CourseIdx, 5);
    User().RecvServerData(Reply({Workshop(1, Hut, 4, 4), Deco(1, 0, 0, 0)}));
    EXPECT_EQ(PlaceOf(Object(Builds, 1)), std::pair(16, 16));
    // The cells are still those of the host's workshop and two paths, although the player's shrub
    // has just been removed.
    EXPECT_EQ(BuiltCells(), 24);

    User().SetUserMode(true, nullptr);
    Grid().RefreshLandKind(LandKind::Tessara);
    EXPECT_EQ(PlaceOf(Object(Builds, 1)), std::pair(4, 4));
    // The hut has moved and the shrub is gone, so the news received during the visit was kept for
    // the return.
    EXPECT_EQ(Town().BuildingDic.size(), 1);
}

TEST_F(VisitTest, HelpTakesAFriendAndEnoughHeartsAndCanBeTriedAgainAfterARefusal) {
    Enter({});
    const UserDataPtr host = Visit({Running(Workshop(1, Hut, 0, 0)), Workshop(2, Hut, 8, 8)});
    Building& hut = Object(Builds, 1);
    hut.OnClickBuildingAction();
    EXPECT_EQ(PopupText(), TextData::GetText(TextCategory::Friend, 47));
    host->FriendIdx = 3;
    hut.OnClickBuildingAction();
    EXPECT_THAT(PopupText(), testing::StartsWith(TextData::GetText(TextCategory::Friend, 36)));
    PopupManager::Instance().CloseAll();

    host->HeartCnt = 1;
    // An idle building takes no help, so this tap sends nothing even with a friend and a heart at
    // hand.
    Object(Builds, 2).OnClickBuildingAction();
    EXPECT_TRUE(SentNothing());
    hut.OnClickBuildingAction();
    // A second tap while the first is unanswered. The refusal must then free the building for the
    // third.
    hut.OnClickBuildingAction();
    Refuse("SetFriendBdHelp");
    hut.OnClickBuildingAction();
    const Json sent = Answer("SetFriendBdHelp", Count("user_goods", GoodsType::Gold, 1003));
    EXPECT_EQ(Json::List({sent["FrdIdx"], sent["FrdUserID"], sent["BdTp"], sent["BdIdx"]}).Dump(), "[3,77,2,1]");
    EXPECT_EQ(User().GetUserGoods(GoodsType::Gold)->Cnt, 1003);
}

TEST_F(VisitTest, OnlyRunningBuildingsThatAFriendHelpedAreMarked) {
    Enter({Running(Workshop(1, Hut, 0, 0)).Set("HelpFrdUserID", 77), Workshop(2, Hut, 4, 4).Set("HelpFrdUserID", 77),
           Running(Workshop(3, Hut, 8, 8))});
    // Hut 2 was helped but is idle and hut 3 runs without help, so hut 1 alone is marked.
    ASSERT_EQ(Town().buildingHelpList.size(), 1);
    const auto marker = Town().buildingHelpList.front();
    Visit({Running(Workshop(1, Hut, 0, 0)).Set("HelpFrdUserID", 42)});
    EXPECT_FALSE(marker);
    EXPECT_TRUE(Town().buildingHelpList.empty());
}

} // namespace
} // namespace game
