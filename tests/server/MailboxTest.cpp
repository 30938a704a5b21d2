/*
 * Follows a player's mail from its arrival to its being taken or lapsing. Mails lists the letters,
 * Named turns one of them into the month and number by which User/PostRecv is told what to take,
 * and the clock is moved forward to let a neighbour write and a letter expire.
 */
#include "base/Clock.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using base::Clock;
using base::TimeSpan;
using Mailbox = ServerTest;

Json Mails(TestClient& client) {
    return client.Send("User/PostGetList")["user_posts"];
}

Json Named(const Json& mail) {
    // The month is characters 5 and 6 of ctime, after a four-digit year and a separator; "07"
    // becomes 7.
    const int month = std::stoi(mail["ctime"].IfText()->substr(5, 2));
    return Json::Map({{"Month", month}, {"PostIdx", mail["PostIdx"]}});
}

TEST_F(Mailbox, TheGameWelcomesANeighbourWritesAndMailIsTakenOnce) {
    marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}});
    const Json welcome = Mails(marco_);
    ASSERT_EQ(welcome.Items().size(), 1u);
    EXPECT_EQ(welcome.Items()[0]["SndUserID"], Json(1));
    EXPECT_EQ(welcome.Items()[0]["RwdItemList"].Items().size(), 2u);

    // A neighbour who accepts a request writes with a gift.
    marco_.Send("Social/InviteFriend", {{"CncFlg", 0}, {"UserIDLst", Json::List({Json::List({0, 3})})}});
    // The neighbour's answer takes time, and the letter is there once the friend list has been
    // asked for afterwards.
    Clock::Advance(TimeSpan::FromMinutes(3));
    marco_.Send("Social/GetFriendList", {{"GetFlgBit", 7}});
    const Json both = Mails(marco_);
    ASSERT_EQ(both.Items().size(), 2u);
    EXPECT_EQ(marco_.Send("User/CheckDailyReset")["post_last_times"]["PostCnt"], Json(2));

    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    const Json first = Named(both.Items()[0]);
    const Json taken = marco_.Send("User/PostRecv", {{"PostList", Json::List({first})}});
    EXPECT_EQ(taken["user_posts"].Items().size(), 1u);
    EXPECT_EQ(taken["post_last_times"]["PostCnt"], Json(1));
    EXPECT_GT(marco_.Goods(GoodsType::Gold), gold);
    // A letter already taken is no longer found, so its gift cannot be had twice.
    EXPECT_EQ(RefusalOf(marco_.Send("User/PostRecv", {{"PostList", Json::List({first})}})), Code::NotFound);
    // A mail is named by its month as well as its number.
    Json wrongMonth = Named(both.Items()[1]);
    // Always gives another valid month: 7 becomes 8, and 12 becomes 1.
    wrongMonth.Set("Month", *wrongMonth["Month"].IfInteger() % 12 + 1);
    EXPECT_EQ(RefusalOf(marco_.Send("User/PostRecv", {{"PostList", Json::List({wrongMonth})}})), Code::NotFound);

    Clock::Advance(TimeSpan::FromDays(8));
    EXPECT_TRUE(Mails(marco_).Items().empty()); // a neighbour's mail lasts a week
}

} // namespace
} // namespace server
