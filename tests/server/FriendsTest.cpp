/*
 * Plays out friendships between a player, the game's own account, neighbours run by the server and
 * a second player. Requests are sent, answered and broken with "Social/" commands, and the lists
 * are fetched again to see both sides. A neighbour acts only as time passes, so the tests advance
 * the clock and then read the lists. The remaining tests cover visits, the chat block list and
 * help on a friend's workshop.
 */
#include "base/Clock.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using base::Clock;
using base::TimeSpan;
using Friends = ServerTest;

constexpr int GameAccount = 1;

// Fetches the lists anew on each call, so what has happened since the last one is included.
Json Lists(TestClient& client) {
    return client.Send("Social/GetFriendList", {{"GetFlgBit", 7}})["user_friends"];
}

/// The user id of everyone in one list of "user_friends".
std::vector<std::int64_t> IdsIn(const Json& list) {
    // Ids come in the order of the list. Each entry must have a whole number under "UserID", as
    // the value is taken without a check.
    std::vector<std::int64_t> ids;
    for (const auto& [key, entry] : list.Members())
        ids.push_back(*entry["UserID"].IfInteger());
    return ids;
}

// The commands take a list of pairs, hence the outer list around a single one. A request to
// someone who is not yet a friend uses index 0.
Json Pair(int idx, int userId) {
    return Json::List({Json::List({idx, userId})});
}

int SearchId(TestClient& client, const std::string& nickname) {
    const Json found = client.Send("Social/SearchFriend", {{"NkNm", nickname}})["user_friends"]["SearchUser"];
    // With no match the server sends a plain 0 in place of a map; that has no members, so the
    // result is 0, which is no one's id.
    return found.Members().empty() ? 0 : static_cast<int>(*found.Members().begin()->second["UserID"].IfInteger());
}

TEST_F(Friends, TheGameAccountIsEveryonesFriendAndCannotBeRemovedOrGivenTo) {
    const Json friends = Lists(marco_)["friend_infos"];
    // A new player has this one friend from the start, which is why later tests count two friends
    // after a single request is accepted.
    ASSERT_EQ(IdsIn(friends), std::vector<std::int64_t>{GameAccount});
    EXPECT_EQ(friends["255"]["FrdIdx"], Json(255));
    EXPECT_EQ(friends["255"]["NkNm"], Json("Tessara"));
    EXPECT_EQ(RefusalOf(marco_.Send("Social/BreakFriend", {{"UserIDLst", Pair(255, GameAccount)}})), Code::NotAllowed);
    EXPECT_EQ(RefusalOf(marco_.Send("Social/SetFriendHelp", {{"HelpFlg", 1}, {"FrdLst", Pair(255, GameAccount)}})),
              Code::NotAllowed);
    // The search does not reveal the account, although it has a nickname and a town.
    EXPECT_EQ(SearchId(marco_, "Tessara"), 0);
    // Its town is there to be visited.
    const Json town = marco_.Send("User/GetUserInfos", {{"ChkUserID", GameAccount}});
    EXPECT_GT(town["user_builds"].Members().size(), 3u);
}

TEST_F(Friends, ANeighbourAnswersARequestAfterAWhileAndReturnsAGift) {
    const Json lists = Lists(marco_);
    const auto recommended = IdsIn(lists["recom_friend_infos"]);
    ASSERT_FALSE(recommended.empty());
    // Neither the account that is already a friend nor the player himself may be recommended.
    EXPECT_FALSE(std::ranges::count(recommended, GameAccount) || std::ranges::count(recommended, marco_.UserId));
    // Written in lower case on purpose: the search ignores case.
    const int mira = SearchId(marco_, "mira");
    ASSERT_GT(mira, 1);
    ASSERT_LT(mira, 1000);

    const Json sent = marco_.Send("Social/InviteFriend", {{"CncFlg", 0}, {"UserIDLst", Pair(0, mira)}});
    // List "1" has the requests sent and "2" those received. Someone already asked also leaves the
    // recommendations.
    EXPECT_EQ(IdsIn(sent["user_friends"]["invite_friend_infos"]["1"]), std::vector<std::int64_t>{mira});
    EXPECT_FALSE(std::ranges::count(IdsIn(sent["user_friends"]["recom_friend_infos"]), mira));
    EXPECT_EQ(RefusalOf(marco_.Send("Social/InviteFriend", {{"CncFlg", 0}, {"UserIDLst", Pair(0, mira)}})),
              Code::NotAllowed);
    // The neighbour has not answered yet, so the game account is still the only friend.
    EXPECT_EQ(IdsIn(Lists(marco_)["friend_infos"]).size(), 1u);

    Clock::Advance(TimeSpan::FromMinutes(3));
    const Json after = Lists(marco_);
    EXPECT_TRUE(after["invite_friend_infos"]["1"].Members().empty());
    std::string key;
    // The friend's index is given out by the server on acceptance, so it has to be looked up by
    // user id before it can be used in a command.
    for (const auto& [idx, entry] : after["friend_infos"].Members()) {
        if (entry["UserID"] == Json(mira))
            key = idx;
    }
    ASSERT_FALSE(key.empty());
    const int friendIdx = std::stoi(key);

    const std::int64_t coins = marco_.Goods(GoodsType::LuckyCoin);
    const Json gift = marco_.Send("Social/SetFriendHelp", {{"HelpFlg", 1}, {"FrdLst", Pair(friendIdx, mira)}});
    EXPECT_EQ(gift["user_friends"]["friend_help_infos"]["1"], Json::List({mira}));
    // The giver earns one coin, and giving again to the same friend at once is refused.
    EXPECT_EQ(marco_.Goods(GoodsType::LuckyCoin), coins + 1);
    EXPECT_EQ(RefusalOf(marco_.Send("Social/SetFriendHelp", {{"HelpFlg", 1}, {"FrdLst", Pair(friendIdx, mira)}})),
              Code::NotAllowed);
    // Asks the server each time, because the gift in return shows only in a newly fetched list.
    const auto exp = [&] { return *Lists(marco_)["friend_infos"][key]["FrdExp"].IfInteger(); };
    const std::int64_t given = exp();
    Clock::Advance(TimeSpan::FromMinutes(3));
    // Nothing was sent in between, so the rise comes from the neighbour's own gift.
    EXPECT_GT(exp(), given);
    // The card shows her side of it.
    const Json card = marco_.Send("User/GetThumUserInfos", {{"SchUserID", mira}, {"FrdIdx", friendIdx}});
    EXPECT_GT(*card["thum_friend_infos"]["FrdExp"].IfInteger(), 0);

    EXPECT_FALSE(RefusalOf(marco_.Send("Social/BreakFriend", {{"UserIDLst", Pair(friendIdx, mira)}})));
    EXPECT_EQ(IdsIn(Lists(marco_)["friend_infos"]), std::vector<std::int64_t>{GameAccount});
}

TEST_F(Friends, TwoPlayersFindEachOtherAndOneVisitsTheOthersTown) {
    TestClient lucia = NewPlayer("Lucia");
    EXPECT_EQ(SearchId(marco_, "LUCIA"), lucia.UserId);
    EXPECT_EQ(marco_.Send("Social/SearchFriend", {{"NkNm", "Nobody"}})["user_friends"]["SearchUser"], Json(0));

    marco_.Send("Social/InviteFriend", {{"CncFlg", 0}, {"UserIDLst", Pair(0, lucia.UserId)}});
    // Read by the other player: what is a sent request for one is a received request for the
    // other.
    const Json received = Lists(lucia)["invite_friend_infos"]["2"];
    ASSERT_EQ(IdsIn(received), std::vector<std::int64_t>{marco_.UserId});
    // The key in the list of received requests is the number that the answer has to name.
    const int invite = std::stoi(received.Members().begin()->first);
    EXPECT_EQ(lucia.Send("User/GetQltInfos")["post_last_times"]["FrdIvtCnt"], Json(1));
    // Only the one who got the request can answer it.
    EXPECT_EQ(RefusalOf(marco_.Send("Social/AllowFriend", {{"AlwFlg", 1}, {"UserIDLst", Pair(invite, marco_.UserId)}})),
              Code::NotAllowed);
    const Json accepted = lucia.Send("Social/AllowFriend", {{"AlwFlg", 1}, {"UserIDLst", Pair(invite, marco_.UserId)}});
    // The game account and the new friend. Accepting adds the friendship on both sides, so the
    // same count is checked for the sender below.
    EXPECT_EQ(IdsIn(accepted["user_friends"]["friend_infos"]).size(), 2u);
    // The mark of a waiting request goes with the answer.
    EXPECT_EQ(accepted["post_last_times"]["FrdIvtCnt"], Json(0));
    EXPECT_EQ(IdsIn(Lists(marco_)["friend_infos"]).size(), 2u);

    const Json town = marco_.Send("User/GetUserInfos", {{"ChkUserID", lucia.UserId}});
    EXPECT_EQ(town["users"]["UserID"], Json(lucia.UserId));
    // A visitor gets the town but never the owner's token, which would let him act as the owner.
    EXPECT_FALSE(town["users"].Has("LgnToken"));
    EXPECT_FALSE(town["user_decos"].Members().empty());
    EXPECT_TRUE(town.Has("friend_infos"));
    // The visit is counted for the owner, not for the visitor.
    EXPECT_EQ(lucia.Send("User/CheckDailyReset")["user_visits"]["TodayCnt"], Json(1));
}

TEST_F(Friends, TheChatBlockListIsKeptWholeAndGoesWithTheLogin) {
    const int lucia = NewPlayer("Lucia").UserId;
    // Index 0 adds a block, and the index of an existing entry lifts it, as the last line of the
    // test does.
    const auto block = [this](int userId, int idx) {
        return marco_.Send("User/SetChatBlock", {{"BlcUserID", userId}, {"BlcIdx", idx}});
    };
    const Json blocked = block(lucia, 0)["user_chat_block_lists"];
    ASSERT_EQ(IdsIn(blocked), std::vector<std::int64_t>{lucia});
    // These names refer into the reply above, which therefore has to stay alive until the index is
    // read further down.
    const auto& [key, entry] = *blocked.Members().begin();
    EXPECT_EQ(entry["NkNm"], Json("Lucia"));
    EXPECT_EQ(entry["BlcIdx"], Json(std::stoi(key)));
    // Someone already blocked, the player himself, an unknown id, and an index that holds no
    // entry. Any refusal will do; the code is not checked.
    for (const auto& [userId, idx] : {std::pair{lucia, 0}, {marco_.UserId, 0}, {9999, 0}, {GameAccount, 7}})
        EXPECT_TRUE(RefusalOf(block(userId, idx))) << userId;

    marco_.LogIn();
    const Json login = marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}});
    // The list arrives with the player's own data after a login, so no separate request is needed.
    EXPECT_EQ(IdsIn(login["user_chat_block_lists"]), std::vector<std::int64_t>{lucia});
    const int idx = static_cast<int>(*entry["BlcIdx"].IfInteger());
    EXPECT_TRUE(block(lucia, idx)["user_chat_block_lists"].Members().empty());
}

TEST_F(Friends, HelpOnAFriendsWorkshopPaysTheHelperAndIsTakenByTheOwner) {
    const int mira = SearchId(marco_, "mira");
    marco_.Send("Social/InviteFriend", {{"CncFlg", 0}, {"UserIDLst", Pair(0, mira)}});
    // The neighbour needs time to accept, and help is open to friends only.
    Clock::Advance(TimeSpan::FromMinutes(3));
    const Json friends = Lists(marco_)["friend_infos"];
    int friendIdx = 0;
    for (const auto& [key, entry] : friends.Members()) {
        if (entry["UserID"] == Json(mira))
            friendIdx = std::stoi(key);
    }
    // Stays 0 if the neighbour has not accepted, and the test stops here instead of helping a
    // stranger.
    ASSERT_GT(friendIdx, 0);

    // A neighbour's workshops are at work whenever someone comes.
    const Json town = marco_.Send("User/GetUserInfos", {{"ChkUserID", mira}});
    int workshop = 0;
    for (const auto& [key, building] : town["user_builds"].Members()) {
        // Takes a workshop whose timer is running; if there are several, the last one found is
        // used.
        if (building["TmKnd"] == Json(2))
            workshop = static_cast<int>(*building["PrdcIdx"].IfInteger());
    }
    ASSERT_GT(workshop, 0);
    // Names the friend twice, by index and by user id, along with the building.
    const auto help = [&](int idx) {
        return marco_.Send("Social/SetFriendBdHelp",
                           {{"FrdIdx", friendIdx}, {"FrdUserID", mira}, {"BdTp", 2}, {"BdIdx", idx}});
    };
    const Json helped = help(workshop);
    ASSERT_FALSE(RefusalOf(helped));
    EXPECT_TRUE(helped.Has("user_goods"));
    // The friend's building comes back inside "friend_infos", apart from the helper's own
    // sections, and is marked with the helper's id.
    const Json& record = helped["friend_infos"]["user_builds"].Members().begin()->second;
    EXPECT_EQ(record["HelpFrdUserID"], Json(marco_.UserId));
    const Json& helpers = helped["friend_infos"]["user_build_help_infos"];
    ASSERT_EQ(helpers.Items().size(), 1u);
    EXPECT_EQ(helpers.Items()[0]["UserID"], Json(marco_.UserId));
    // The heart that grows back is counted from the help, whenever the list comes.
    const std::string key = std::to_string(friendIdx);
    // The start time must be the same after ten minutes; if each fetch set it anew, the heart
    // would never finish growing back.
    const Json counted = Lists(marco_)["friend_infos"][key]["ChkSTm"];
    Clock::Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(Lists(marco_)["friend_infos"][key]["ChkSTm"], counted);
    // Once is enough; and only a friend may help.
    EXPECT_TRUE(RefusalOf(help(workshop)));
    TestClient lucia = NewPlayer("Lucia");
    // Sends the same keys that worked for the first player, but she has no such friend and is
    // refused.
    EXPECT_TRUE(RefusalOf(lucia.Send("Social/SetFriendBdHelp",
                                     {{"FrdIdx", friendIdx}, {"FrdUserID", mira}, {"BdTp", 2}, {"BdIdx", workshop}})));
}

} // namespace
} // namespace server
