/*
 * Checks the records kept about other players: how they are read from a reply, how hearts refill
 * with time, how friend lists are sorted and how long a term package lasts. The time-based tests
 * set the clock or a start time, then compare whole numbers.
 */
#include "base/Clock.h"
#include "core/TimeManager.h"
#include "tests/data/DataFixtures.h"

namespace game {
namespace {

class UserDataTest : public testing::Test {
protected:
    UserDataTest() { Clock::Hold(); }

    Scene scene_;
};

TEST_F(UserDataTest, EachFriendListReadsItsOwnFields) {
    const Json record = Parse(R"({"FrdUserID": 8, "FrdIdx": 3, "IvtIdx": 4, "ExchItems": [1101, 2101],
        "mtime": "2030-01-01 00:00:00", "ChkTm": "2030-01-02 00:00:00", "ChkSTm": "2030-01-03 00:00:00"})");
    // Expected holds UserID, FriendIdx, InviteIdx and the days of the last login and check start.
    // The record's three dates fall on different days, so a day tells which field was read: Send
    // takes the login from ChkTm, My and Receive from mtime.
    const struct {
        FriendKind Kind;
        std::array<int, 5> Expected;
    } cases[] = {{FriendKind::My, {8, 3, 0, 1, 3}},
                 {FriendKind::Receive, {0, 0, 4, 1, 3}},
                 {FriendKind::Send, {0, 0, 4, 2, 3}},
                 {FriendKind::Search, {0, 0, 0, 1, 1}}};
    for (const auto& [kind, expected] : cases) {
        UserData user;
        user.RecvFriendData(kind, record);
        const std::array read{user.UserID, user.FriendIdx, user.InviteIdx, user.LastLoginTime.Day(),
                              user.CheckStartTime.Day()};
        EXPECT_EQ(read, expected) << EnumName(kind);
        EXPECT_EQ(user.ExchangeBriefItems.size(), 2u);
    }
}

TEST_F(UserDataTest, HeartsRechargeUpToTheFriendshipsCap) {
    UserData user;
    user.FriendIdx = user.FriendshipIdx = 1;
    user.HeartCnt = 2;
    EXPECT_EQ(user.GetHeartCnt(), 2) << "without tables";

    Load(Table::Friendships, "[[1, 10, 5, 12, 2]]");
    Load(Table::Const_Values, "[[401, 600]]");
    // One heart returns per 600 seconds on top of the 2 stored: 550 adds none, 1200 adds two, and
    // 10000 would add sixteen but stops at the cap of 5. A start in the future adds none.
    for (const auto& [seconds, hearts] : {std::pair{-5000, 2}, {550, 2}, {1200, 4}, {10000, 5}}) {
        user.CheckStartTime = TimeManager::Now().AddSeconds(-seconds);
        EXPECT_EQ(user.GetHeartCnt(), hearts) << seconds;
    }
}

TEST_F(UserDataTest, FriendsSortWithTheHostFirstAndNewerFriendsOnATie) {
    std::vector<UserDataPtr> users;
    for (const auto& [id, name, points, level] :
         {std::tuple{2, "Zeno", 5, 9}, {1, "Host", 0, 1}, {3, "alba", 5, 2}, {4, "Bice", 7, 4}}) {
        auto& user = *users.emplace_back(std::make_shared<UserData>());
        user.UserID = user.FriendIdx = id;
        user.Nickname = name;
        user.FriendExp = points;
        user.Level = level;
        user.LastLoginTime = DateTime::From(2030, 1, 10 - id);
    }
    // On hearts, 3 and 2 tie at 5 points and the higher FriendIdx wins, against the input order
    // that a stable sort would keep. By name, "alba" precedes "Bice", so case is ignored.
    const std::pair<SortType, std::vector<int>> cases[] = {{SortType::Heart, {1, 4, 3, 2}},
                                                           {SortType::LastLoginAsc, {1, 2, 3, 4}},
                                                           {SortType::SortName, {1, 3, 4, 2}},
                                                           {SortType::UserLevel, {1, 2, 4, 3}}};
    for (const auto& [type, order] : cases) {
        const CompareUserDataData before(type);
        std::ranges::stable_sort(users, before);
        EXPECT_EQ(Column(users, &UserData::UserID), order) << EnumName(type);
        // Standard sorts require that an element is not ordered before itself, which a plain "host
        // first" rule would break.
        EXPECT_FALSE(before(users[0], users[0])) << "a sort may compare the host with itself";
    }
}

TEST_F(UserDataTest, ATermPackageRunsToTheEndOfItsLastDay) {
    const UserTermShopData term(Parse(R"({"ShopIdx": 60003, "TermYmd": 20900110})"));
    // At noon the start of the 10th is 1.5, 0.5, -0.5 and -1.5 days away; cutting toward zero
    // gives these figures, so -1 first appears once the 10th is over.
    for (const auto& [day, left] : {std::pair{8, 1}, {9, 0}, {10, 0}, {11, -1}}) {
        Clock::Advance(DateTime::From(2090, 1, day, 12) - TimeManager::Now());
        EXPECT_EQ(term.get_TimeLeftDay(), left) << day;
    }
}

} // namespace
} // namespace game
