#include "base/Clock.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "engine/canvas/InputField.h"
#include "server/LocalServer.h"
#include "social/FriendManager.h"
#include "social/UIFriend2.h"
#include "tests/support/GameTest.h"
#include "tests/support/OtherPlayer.h"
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

    void OpenFriends() {
        if (!Driver::Sees("BtnFriend"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnFriend");
        Play().Until("ScrollFriends");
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

} // namespace
} // namespace game
