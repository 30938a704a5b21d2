/*
 * Feeds pieces of server replies through UserDataManager and reads back what FriendManager made of
 * them: lists, help entries, lucky draw state and the popup that answers a search. Apply wraps a
 * piece as the "user_friends" section, and Ids boils a list down to user ids in its order. The
 * manager is one shared instance, so the tests start by calling Init or Release on it.
 */
#include "core/TextData.h"
#include "social/FriendManager.h"
#include "tests/support/ClientFixture.h"

namespace game {
namespace {

struct FriendStore : ClientFixture {
    static FriendManager& Friends() { return FriendManager::Instance(); }

    static Json Player(int userId, std::string_view nickname = "Someone") {
        return Json::Map({{"UserID", userId}, {"NkNm", nickname}, {"UserLv", 3}, {"IconIdx", 2}});
    }
    static void Apply(const Json& friends) {
        UserDataManager::Instance().RecvServerData(Json::Map({{"user_friends", friends}}));
    }
    static std::vector<int> Ids(FriendKind kind) {
        std::vector<int> ids;
        for (const UserDataPtr& user : Friends().GetFriendDatas(kind))
            ids.push_back(user->UserID);
        return ids;
    }
};

TEST_F(FriendStore, AReplyBeforeInitStillFindsItsBuckets) {
    // Release stands in for a client that has not called Init yet; the reply has to work without
    // it.
    Friends().Release();
    // The key "255" is not the user's id: the id 1 comes from the entry. Help entries are grouped
    // by kind, and "1" is the kind read back as Friend.
    Apply(Json::Map({{"friend_infos", Json::Map({{"255", Player(1, "Tessara")}})},
                     {"friend_help_infos", Json::Map({{"1", Json::List({7})}})}}));
    EXPECT_EQ(Ids(FriendKind::My), std::vector{1});
    EXPECT_TRUE(Friends().CheckFriendHelp(FriendHelpKind::Friend, 7));
    EXPECT_EQ(Friends().GetFriendCount(FriendKind::Recom), 0);
}

TEST_F(FriendStore, RecommendationsNeverShowAFriendARequestOrThePlayer) {
    Friends().Init();
    Json friendEntry = Json::Map({{"FrdUserID", 10}, {"NkNm", "Kai"}, {"FrdIdx", 3}});
    Apply(Json::Map({
        {"recom_friend_infos", Json::Map({{"1", Player(11)}, {"2", Player(12)}})},
    }));
    // Both are listed while nothing is known about them, so the loss of 11 further down comes from
    // the request and not from its entry.
    ASSERT_EQ(Ids(FriendKind::Recom), (std::vector{11, 12}));
    // Of the four recommended, 10 is now a friend, 11 has been sent a request and 42 is the
    // player, which leaves 13. The filter has to use the friends and requests of this same reply.
    Apply(Json::Map({
        {"friend_infos", Json::Map({{"3", friendEntry}, {"4", Json::Map({{"NkNm", "Nobody"}})}})},
        {"invite_friend_infos", Json::Map({{"1", Json::Map({{"5", Player(11)}})}, {"2", Json::Map()}})},
        {"recom_friend_infos", Json::Map({{"1", Player(10)}, {"2", Player(11)}, {"3", Player(42)}, {"4", Player(13)}})},
    }));
    // The friend known by "FrdUserID" alone stays; the entry that names nobody goes.
    EXPECT_EQ(Ids(FriendKind::My), std::vector{10});
    // Group "1" of the invitations holds requests the player has sent; group "2" holds those
    // received and is empty here.
    EXPECT_EQ(Ids(FriendKind::Send), std::vector{11});
    EXPECT_EQ(Ids(FriendKind::Recom), std::vector{13});
    EXPECT_EQ(Friends().GetFriendKind(11), FriendKind::Send);
    // Being recommended is no relation, so 13 has no kind although it is in a list.
    EXPECT_EQ(Friends().GetFriendKind(13), FriendKind::None);
    // The 3 is the friend's index, not the user id, which is 10.
    EXPECT_EQ(Friends().GetFriendData(FriendKind::My, 3)->UserID, 10);

    // Only the list of that kind is replaced.
    Apply(Json::Map({{"friend_help_infos", Json::Map({{"1", Json::List({10})}})}}));
    EXPECT_EQ(Ids(FriendKind::My), std::vector{10});
    EXPECT_EQ(Friends().GetFriendHelpInfoCnt(FriendHelpKind::Friend), 1);
    EXPECT_EQ(Friends().GetFriendHelpInfoCnt(FriendHelpKind::Luk), 0);
}

TEST_F(FriendStore, ASearchAnswersByWhoWasFound) {
    Friends().Init();
    Apply(Json::Map({
        {"friend_infos", Json::Map({{"3", Json::Map({{"UserID", 10}, {"NkNm", "Kai"}, {"FrdIdx", 3}})}})},
        {"invite_friend_infos",
         Json::Map({{"1", Json::Map({{"5", Player(11)}})}, {"2", Json::Map({{"6", Player(12, "Rio")}})}})},
    }));
    const struct {
        // The value under "SearchUser": a plain 0 when nobody was found, otherwise a map with the
        // player found. The message then depends on whether that player is oneself, already asked,
        // a friend, or one who has asked.
        Json Found;
        std::string Message;
    } cases[] = {
        {0, TextData::GetText(TextCategory::Chat, 6)},
        {Json::Map({{"42", Player(42)}}), TextData::GetText(TextCategory::Friend, 44)},
        {Json::Map({{"11", Player(11)}}), TextData::GetText(TextCategory::Friend, 46)},
        {Json::Map({{"10", Player(10)}}), TextData::GetText(TextCategory::Friend, 45)},
        // One who has asked the player is offered a request, not accepted.
        {Json::Map({{"12", Player(12, "Rio")}}), Format(TextData::GetText(TextCategory::Friend, 21), "Rio")},
    };
    for (const auto& [found, message] : cases) {
        Apply(Json::Map({{"SearchUser", found}}));
        EXPECT_EQ(PopupText(), message);
        // Popups are closed after each case, so the next text read belongs to the next case, and
        // the check for no popup after the loop starts from none.
        PopupManager::Instance().CloseAll();
    }
    // An empty map is not the same as the 0 above: it opens no popup at all.
    Apply(Json::Map({{"SearchUser", Json::Map()}}));
    EXPECT_EQ(TopPopup(), nullptr);

    // The nickname reads as its owner typed it, tags and all.
    Apply(Json::Map({{"SearchUser", Json::Map({{"43", Player(43, "<color=#FF0000>Ada")}})}}));
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_THAT(TopPopup()->GetNode().Find("TxtMsg")->Get<Text>()->PlainText(),
                testing::HasSubstr("<color=#FF0000>Ada"));
}

TEST_F(FriendStore, TheLuckyDrawStateGoesToTheTownOnShow) {
    Friends().Init();
    // The lucky draw values travel inside "friend_infos", in the place where numbered friends are
    // otherwise listed.
    const Json reply = Json::Map(
        {{"friend_infos", Json::Map({{"user_luk_get", 1}, {"user_luk_helps", Json::Map({{"2", Player(9)}})}})}});
    UserDataManager::Instance().RecvServerData(reply);
    EXPECT_EQ(Friends().MyFriendUserLukGet, 1);
    EXPECT_EQ(Friends().GetUserLukHelpData(2)->UserID, 9);
    // The same reply is applied twice; what differs is the user mode. With the own town on show
    // the value lands in MyFriendUserLukGet, and during a visit in OtherFriendUserLukGet.
    UserDataManager::Instance().SetUserMode(false, std::make_shared<UserData>());
    UserDataManager::Instance().RecvServerData(reply);
    EXPECT_EQ(Friends().OtherFriendUserLukGet, 1);
    // The own town is put back, since the mode was changed on a shared manager.
    UserDataManager::Instance().SetUserMode(true, nullptr);

    // A further Init keeps what has been received; it is Release that empties the helpers and sets
    // the state to 0.
    Friends().Init();
    EXPECT_EQ(Friends().UserLukHelps.size(), 1u);
    Friends().Release();
    EXPECT_TRUE(Friends().UserLukHelps.empty());
    EXPECT_EQ(Friends().MyFriendUserLukGet, 0);
}

} // namespace
} // namespace game
