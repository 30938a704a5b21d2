/*
 * Drives the friend screen through scripted server traffic. The fixture loads the player's friend
 * data, opens the screen over a town and hands out its node and rows; the tests then click, answer
 * or refuse the requests that follow, and look at what is on show. OpenWithAFriend has to run
 * first, as Screen and RowOf go through the screen's instance.
 */
#include "core/Define.h"
#include "engine/canvas/Toggle.h"
#include "social/FriendManager.h"
#include "social/UIFriend2.h"
#include "tests/support/ScriptedTown.h"
#include "ui/UIManager.h"
#include "ui/lists/UIItemListItem.h"

namespace game {
namespace {

constexpr int Mira = 77;

class FriendScreen : public ScriptedTown {
protected:
    /// The town, with Mira for a friend and Kai recommended, and the friend screen open over it.
    void OpenWithAFriend() {
        Enter({});
        FriendManager::Instance().Init();
        const Json mira = Json::Map({{"UserID", Mira}, {"NkNm", "Mira"}, {"UserLv", 5}, {"FrdIdx", 3}});
        const Json offers = Json::List({1101, 1102});
        const Json kai = Json::Map({{"UserID", 78}, {"NkNm", "Kai"}, {"UserLv", 4}, {"ExchItems", offers}});
        const Json lena = Json::Map({{"UserID", 79}, {"NkNm", "Lena"}, {"UserLv", 4}, {"ExchItems", offers}});
        // The friend data goes in before the screen is opened, so the rows already have something
        // to show when it first fills them.
        User().RecvServerData(
            Json::Map({{"user_friends", Json::Map({
                                            {"friend_infos", Json::Map({{"3", mira}})},
                                            {"recom_friend_infos", Json::Map({{"1", kai}, {"2", lena}})},
                                        })}}));
        UIManager::Instance().OpenUI<UIFriend2>(UIManager::Hash("path", UIFriend2::Folder));
        Frames(2);
        ASSERT_NE(UIFriend2::Instance(), nullptr);
    }
    static Node& Screen() { return UIFriend2::Instance()->GetNode(); }
    static Node& RowOf(int userId) {
        // Inactive rows are skipped before their UserData is read, so a row that is hidden is
        // neither matched nor looked into.
        for (UIFriendListItem2* row : Screen().GetAllInChildren<UIFriendListItem2>()) {
            if (row->GetNode().ActiveInHierarchy() && row->UserData->UserID == userId)
                return row->GetNode();
        }
        // The result is a reference, so a missing row cannot be returned as null; the exception
        // ends the test and names the id.
        throw std::runtime_error("no row of " + std::to_string(userId));
    }
};

TEST_F(FriendScreen, AVisitLeavesTheScreenOnlyOnceTheTownHasCome) {
    OpenWithAFriend();
    Click(RowOf(Mira), "BtnVisit");
    // A refused visit must leave both the screen and the own town in place, or the second click
    // below would have no row to hit.
    Refuse("GetUserInfos");
    ASSERT_NE(UIFriend2::Instance(), nullptr);
    EXPECT_TRUE(User().UserMode);

    Click(RowOf(Mira), "BtnVisit");
    // The request is taken but not yet answered, which gives the test a moment between asking and
    // arrival to look at the screen.
    const httplib::Request asked = AwaitRequest();
    EXPECT_THAT(asked.path, testing::HasSubstr("GetUserInfos"));
    // Still there while the town is on its way.
    EXPECT_NE(UIFriend2::Instance(), nullptr);
    Json town = Reply({Workshop(1, Hut, 0, 0)});
    // Count gives a whole section map, so its "user_goods" part is lifted out and put beside the
    // town's own sections.
    town.Set("user_goods", Count("user_goods", GoodsType::DevLevel, 1)["user_goods"]);
    Finish(town.Dump());
    Frames(2);
    EXPECT_FALSE(User().UserMode);
    EXPECT_EQ(UIFriend2::Instance(), nullptr);
}

TEST_F(FriendScreen, EveryRowShowsWhatItsPlayerOffersFromItsFirstFilling) {
    OpenWithAFriend();
    Screen().Find("ToggleFriendTab1")->Get<Toggle>()->SetIsOn(true);
    Frames(2);
    for (const int userId : {78, 79}) {
        int shown = 0;
        // Cells that are present but inactive add nothing, so the sum is what a player sees: 2 for
        // the offers 1101 and 1102.
        for (const UIItemListItem* cell : RowOf(userId).GetAllInChildren<UIItemListItem>())
            shown += cell->GetNode().ActiveInHierarchy() ? 1 : 0;
        EXPECT_EQ(shown, 2) << userId;
    }
}

TEST_F(FriendScreen, TwoQuickTapsOfTheRefreshSendOneCommand) {
    // This time is static and outlives a test; cleared, it cannot hold back the first click here.
    Define::RefreshCheckTime = {};
    OpenWithAFriend();
    Screen().Find("ToggleFriendTab1")->Get<Toggle>()->SetIsOn(true);
    // Counted after the screen is open and the tab chosen, so that requests made by those steps
    // stay out of the sums below.
    const std::size_t before = Web.Requests().size();
    Click(Screen(), "BtnFindFriendRefresh");
    Click(Screen(), "BtnFindFriendRefresh");
    const Json kai = Json::Map({{"UserID", 78}, {"NkNm", "Kai"}});
    const Json recommended =
        Json::Map({{"user_friends", Json::Map({{"recom_friend_infos", Json::Map({{"1", kai}})}})}});
    Answer("GetFriendList", recommended);
    EXPECT_TRUE(SentNothing());
    EXPECT_EQ(Web.Requests().size(), before + 1);

    // The wait is counted from the reply, and then the button works again.
    Pass(21);
    Click(Screen(), "BtnFindFriendRefresh");
    Answer("GetFriendList", recommended);
    EXPECT_EQ(Web.Requests().size(), before + 2);
}

} // namespace
} // namespace game
