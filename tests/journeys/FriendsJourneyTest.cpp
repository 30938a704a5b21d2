#include "base/Clock.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/canvas/InputField.h"
#include "quests/LuckyDraw.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "social/FriendManager.h"
#include "social/UIFriend2.h"
#include "tests/support/GameTest.h"
#include "tests/support/OtherPlayer.h"
#include "town/Building.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/WorldUIManager.h"
#include "town/overlays/UIFriendBuildingNotice.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr int GameAccount = 1;

struct FriendsJourney : GameTest {
    static FriendManager& Friends() { return FriendManager::Instance(); }

    /// The row of the list on show that holds that player.
    static UIFriendListItem2& RowOf(int userId) {
        for (UIFriendListItem2* row : UIFriend2::Instance()->GetNode().GetAllInChildren<UIFriendListItem2>()) {
            if (row->GetNode().ActiveInHierarchy() && row->UserData->UserID == userId)
                return *row;
        }
        throw std::runtime_error("no row of " + std::to_string(userId));
    }
    static UIFriendListItem2& FirstRow() {
        for (UIFriendListItem2* row : UIFriend2::Instance()->GetNode().GetAllInChildren<UIFriendListItem2>()) {
            if (row->GetNode().ActiveInHierarchy())
                return *row;
        }
        throw std::runtime_error("no rows");
    }
    static Node& ButtonOf(int userId, std::string_view button) { return *RowOf(userId).GetNode().Find(button); }
    /// A friend other than the game's own account whose row is in sight: the server recommends its neighbours in an
    /// order of its own, so the first one befriended may stand anywhere in the list.
    static UserDataPtr FriendInSight() {
        for (UIFriendListItem2* row : UIFriend2::Instance()->GetNode().GetAllInChildren<UIFriendListItem2>()) {
            if (row->GetNode().ActiveInHierarchy() && row->UserData->UserID != GameAccount &&
                Driver::Sees(*row->GetNode().Find("BtnVisit")))
                return row->UserData;
        }
        throw std::runtime_error("no friend in sight");
    }

    void OpenFriends() {
        if (!Driver::Sees("BtnFriend"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnFriend");
        Play().Until("ScrollFriends");
    }
    /// A grown town can stand where the draw is out of the picture.
    static void ShowLuckyDraw() {
        CameraManager::Instance().MoveMainCamera(BuildingManager::Instance().luckyDraw->GetNode().Position());
    }
    void CloseFriends() {
        Play().Tap("UIFriend2/BtnClose");
        Play().Settle();
    }
};

TEST_F(FriendsJourney, ANeighbourBecomesAFriendIsGivenToVisitedAndRemoved) {
    EnterTown();
    OpenFriends();
    // The game's own account is always there, first, with a gift of its own and no removal.
    EXPECT_EQ(Friends().GetFriendCount(FriendKind::My), 1);
    Play().Tap("ToggleFriendTab1");
    const UserDataPtr neighbour = FirstRow().UserData;
    Play().Tap(ButtonOf(neighbour->UserID, "BtnAdd"));
    Play().Settle();
    EXPECT_EQ(Friends().GetFriendCount(FriendKind::Send), 1);
    EXPECT_EQ(Friends().ContainsFriend(FriendKind::Recom, neighbour->UserID), -1);
    CloseFriends();

    Clock::Advance(TimeSpan::FromMinutes(3));
    OpenFriends();
    ASSERT_NE(Friends().ContainsFriend(FriendKind::My, neighbour->UserID), -1);
    EXPECT_EQ(Friends().GetFriendDatas(FriendKind::My).size(), 2u);
    const std::int64_t coins = UserDataManager::Instance().GetUserGoods(GoodsType::LuckyCoin)->Cnt;
    Play().Tap(ButtonOf(neighbour->UserID, "BtnGift"));
    Play().Settle();
    EXPECT_EQ(UserDataManager::Instance().GetUserGoods(GoodsType::LuckyCoin)->Cnt, coins + 1);
    EXPECT_TRUE(Friends().CheckFriendHelp(FriendHelpKind::Friend, neighbour->UserID));

    Play().Tap(ButtonOf(neighbour->UserID, "BtnVisit"));
    Play().Until([] { return !UserDataManager::Instance().UserMode; }, "the visit");
    EXPECT_EQ(UserDataManager::Instance().OtherUserData->UserID, neighbour->UserID);
    Play().Settle();
    Play().Tap("BtnMyCity");
    Play().Until("ScrollFriends");
    EXPECT_TRUE(UserDataManager::Instance().UserMode);

    Play().Tap("ToggleFriendTab4");
    EXPECT_FALSE(ButtonOf(GameAccount, "BtnNo").ActiveSelf());
    Play().Tap(ButtonOf(neighbour->UserID, "BtnNo"));
    Play().Tap("BtnRemove");
    Play().Settle();
    EXPECT_EQ(Friends().ContainsFriend(FriendKind::My, neighbour->UserID), -1);

    Quit();
    EnterTown();
    OpenFriends();
    EXPECT_EQ(Friends().GetFriendCount(FriendKind::My), 1);
    EXPECT_TRUE(Friends().CheckFriendHelp(FriendHelpKind::Friend, neighbour->UserID));
}

TEST_F(FriendsJourney, TwoPlayersOnOneServerFindEachOtherByNickname) {
    EnterTown();
    OtherPlayer lucia(Server(), "Lucia");
    OpenFriends();
    Play().Tap("ToggleFriendTab1");
    Play().Tap("InputField");
    Play().Type("Nobody");
    Play().Tap("BtnFind");
    Play().Until(Label{TextData::GetText(TextCategory::Chat, 6)});
    Play().Tap("BtnOk");

    UIFriend2::Instance()->GetNode().Find("InputField")->Get<InputField>()->SetText("");
    Play().Tap("InputField");
    Play().Type("Lucia");
    Play().Tap("BtnFind");
    Play().Until(Label{Format(TextData::GetText(TextCategory::Friend, 21), "Lucia")});
    Play().Tap("BtnYes");
    Play().Until(Label{Format(TextData::GetText(TextCategory::Friend, 17), "Lucia")});
    Play().Tap("BtnOk");
    EXPECT_NE(Friends().ContainsFriend(FriendKind::Send, lucia.UserId), -1);

    lucia.AcceptAll();
    CloseFriends();
    OpenFriends();
    EXPECT_NE(Friends().ContainsFriend(FriendKind::My, lucia.UserId), -1);
    // Her town is there to visit.
    Play().Tap(ButtonOf(lucia.UserId, "BtnVisit"));
    Play().Until([] { return !UserDataManager::Instance().UserMode; }, "the visit");
    EXPECT_EQ(UserDataManager::Instance().OtherUserData->Nickname, "Lucia");
}

TEST_F(FriendsJourney, ALuckSlotAndABuildingAreHelpedInAFriendsTownAndNeighboursFillTheOwnSlotsForAFreeDraw) {
    // As many neighbours as the draw has slots become friends.
    constexpr int Slots = 5;
    EnterTown();
    // Only a player with some experience can lend a hand to a friend's building.
    Server().WithPlayer(UserDataManager::Instance().UserID,
                        [](server::Call& call) { call.Player.Goods.Set(server::GoodsType::UserExp, 5); });
    EnterTown();
    OpenFriends();
    Play().Tap("ToggleFriendTab1");
    for (int i = 0; i < Slots; ++i) {
        Play().Tap(*FirstRow().GetNode().Find("BtnAdd"));
        Play().Settle();
    }
    CloseFriends();
    Clock::Advance(TimeSpan::FromMinutes(3 * Slots));
    OpenFriends();
    ASSERT_EQ(Friends().GetFriendCount(FriendKind::My), Slots + 1);
    const UserDataPtr neighbour = FriendInSight();

    // In a friend's town the draw offers its empty slots; taking one pays the helper.
    Play().Tap(ButtonOf(neighbour->UserID, "BtnVisit"));
    Play().Until([] { return !UserDataManager::Instance().UserMode; }, "the visit");
    Play().Settle();
    const std::int64_t coins = UserDataManager::Instance().GetUserGoods(GoodsType::LuckyCoin)->Cnt;
    ShowLuckyDraw();
    Play().Tap("LuckyDraw");
    Play().Until("UILuckyDraw/BtnHelp");
    EXPECT_FALSE(Driver::Sees("UILuckyDraw/BtnFreeGacha"));
    Play().Tap("UILuckyDraw/BtnHelp");
    Play().Tap("BtnYes");
    Play().Until(Label{TextData::GetText(TextCategory::Common, 113)});
    Play().Tap("PopupGetItem/BtnClose");
    EXPECT_GT(UserDataManager::Instance().GetUserGoods(GoodsType::LuckyCoin)->Cnt, coins);
    EXPECT_TRUE(Friends().CheckFriendHelp(FriendHelpKind::Luk, neighbour->UserID));
    EXPECT_TRUE(Driver::Sees(Label{"Marco"}));
    // A second help for the same friend on the same day is refused before anything is sent.
    WatchCommands();
    if (Driver::Sees("UILuckyDraw/BtnHelp")) {
        Play().Tap("UILuckyDraw/BtnHelp");
        Play().Until("BtnOk");
        Play().Tap("BtnOk");
    }
    EXPECT_EQ(Sent("Social/SetLukHelp"), 0);
    Play().Tap("UILuckyDraw/BtnClose");

    // A building at work there takes the help once, through the offer over it.
    UIFriendBuildingNotice* offer = nullptr;
    for (UIFriendBuildingNotice* notice :
         WorldUIManager::Instance().GetNode().GetAllInChildren<UIFriendBuildingNotice>()) {
        if (notice->GetNode().ActiveInHierarchy() &&
            notice->GetNode().Find("BtnSetBuildingHelp")->ActiveInHierarchy()) {
            offer = notice;
            break;
        }
    }
    ASSERT_NE(offer, nullptr);
    CameraManager::Instance().MoveMainCamera(offer->TargetBuilding->GetNode().Position());
    Play().Tap(*offer->GetNode().Find("BtnSetBuildingHelp"));
    Play().Settle();
    EXPECT_FALSE(offer->GetNode().Find("BtnSetBuildingHelp")->ActiveInHierarchy());
    EXPECT_EQ(Sent("Social/SetFriendBdHelp"), 1);
    Play().Tap("BtnMyCity");
    Play().Until("ScrollFriends");
    CloseFriends();

    // At home the neighbours fill the slots one after another, and then the draw is free, once a day.
    Clock::Advance(TimeSpan::FromHours(1));
    ShowLuckyDraw();
    Play().Tap("LuckyDraw");
    Play().Until("UILuckyDraw/BtnFreeGacha");
    EXPECT_FALSE(Driver::Sees("UILuckyDraw/BtnHelp"));
    Play().Tap("UILuckyDraw/BtnFreeGacha");
    Play().Until("PopupLuckyDrawResult/BtnOk");
    Play().Tap("PopupLuckyDrawResult/BtnOk");
    EXPECT_TRUE(Driver::Sees("BtnFreeGachaDisable"));

    Quit();
    EnterTown();
    ShowLuckyDraw();
    Play().Tap("LuckyDraw");
    Play().Until("UILuckyDraw/BtnFreeGacha");
    EXPECT_TRUE(Driver::Sees("BtnFreeGachaDisable"));
}

} // namespace
} // namespace game
