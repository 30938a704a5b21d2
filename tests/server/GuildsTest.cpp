/*
 * Plays founding, joining, searching and leaving requests for guilds through the client's
 * commands, against a server that already has three resident guilds. Replies with a GuildList are
 * turned into maps by name, through which the tests find a guild's fields and its id. Founding
 * needs gold, which WithGold sets directly in the player's record before the command is sent.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Guilds = ServerTest;

// The founder below starts with Price + 10 and keeps 10.
constexpr std::int64_t Price = 50'000;

// Sends a request that is valid by default, so a test spoils one argument at a time. The mark 4
// and the colour 2 are fixed, and are looked for again in the list.
Json Found(TestClient& client, const std::string& name, int joinRule = 0, const std::string& introduction = "Hi") {
    return client.Send("Guild/GuildMake", {{"GuildName", name},
                                           {"GuildInfoTxt", introduction},
                                           {"JoinRule", joinRule},
                                           {"PrivateFlg", 0},
                                           {"GuildMark", 4},
                                           {"MkRGBA", 2}});
}

/// The guilds of a "GuildList" by name.
std::map<std::string, Json> ByName(const Json& reply) {
    // The name is the key exactly as written, capitals included; of two guilds with one name the
    // later would stay.
    std::map<std::string, Json> guilds;
    for (const Json& guild : reply["GuildList"].Items())
        guilds[*guild["GuildName"].IfText()] = guild;
    return guilds;
}

// Asks for the list afresh. A name that is not in it makes at() throw std::out_of_range, which
// ends the test.
int IdOf(TestClient& client, const std::string& name) {
    return static_cast<int>(Number(ByName(client.Send("Guild/GuildList")).at(name)["GuildID"]));
}

class WithGold : public Guilds {
protected:
    // Sets the balance rather than adding to it, so what the player had before does not matter.
    void Give(const TestClient& client, std::int64_t gold) {
        server_->WithPlayer(client.UserId, [gold](Call& call) { call.Player.Goods.Set(GoodsType::Gold, gold); });
    }
};

TEST_F(WithGold, FoundingChargesTheGoldAndTakesAFreeWellFormedName) {
    Give(marco_, Price - 1);
    EXPECT_EQ(RefusalOf(Found(marco_, "Harbour Owls")), Code::NotEnoughGold);
    // From here on the gold suffices, so each refusal that follows has to come from the name or
    // the introduction.
    Give(marco_, Price + 10);
    // In turn: empty, a single letter, a space in front, two spaces together, punctuation, and 17
    // characters.
    for (const char* malformed : {"", "A", " Harbour", "Harbour  Owls", "Owls!", "Seventeen letters"})
        EXPECT_EQ(RefusalOf(Found(marco_, malformed)), Code::GuildNameMalformed) << malformed;
    // A resident guild is called "Coral Traders", so names are compared without regard to
    // capitals.
    EXPECT_EQ(RefusalOf(Found(marco_, "coral traders")), Code::GuildNameTaken);
    EXPECT_EQ(RefusalOf(Found(marco_, "Harbour Owls", 0, " ")), Code::GuildIntroductionMalformed);
    EXPECT_EQ(RefusalOf(Found(marco_, "Harbour Owls", 0, std::string(101, 'a'))), Code::GuildIntroductionMalformed);

    const Json founded = Found(marco_, "Harbour Owls");
    // 50,010 less 50,000: the refused attempts before took nothing.
    EXPECT_EQ(founded["user_goods"]["2"]["ItNum"], Json(10));
    EXPECT_EQ(founded["guilds"]["GuildName"], Json("Harbour Owls"));
    EXPECT_EQ(founded["guilds"]["MemberCnt"], Json(1));
    EXPECT_EQ(founded["guilds"]["NkNm"], Json("Marco"));
    // Marco has 10 gold left, too little for a guild, yet he is told of his membership and not of
    // the gold.
    EXPECT_EQ(RefusalOf(Found(marco_, "Other Owls")), Code::InAGuild);

    TestClient lucia = NewPlayer("Lucia");
    Give(lucia, Price);
    EXPECT_EQ(RefusalOf(Found(lucia, "HARBOUR OWLS")), Code::GuildNameTaken);
    // The newest comes first, with the marks as founded.
    const Json listed = lucia.Send("Guild/GuildList")["GuildList"].Items().front();
    EXPECT_EQ(listed["GuildName"], Json("Harbour Owls"));
    EXPECT_EQ(listed["GuildMark"], Json(4));
    EXPECT_EQ(listed["MkRGBA"], Json(2));
}

TEST_F(Guilds, WithoutAGuildTheInfoIsRefusedForTheScreen) {
    const Json info = marco_.Send("Guild/GuildInfo");
    // The code stands in ResultCode, and the reply must not carry an ErrorCode beside it.
    EXPECT_EQ(info["ResultCode"], Json(606));
    EXPECT_FALSE(info.Has("ErrorCode"));
}

TEST_F(Guilds, AGuildThatChecksKeepsTheRequestAndAFreeOneTakesThePlayerAtOnce) {
    const auto residents = ByName(marco_.Send("Guild/GuildList"));
    ASSERT_EQ(residents.size(), 3u);
    // A reference into residents, which therefore has to be a named map that lives as long; one
    // taken from a temporary would dangle. It is also a snapshot: its JoinBidFlg stays false after
    // the request below, so the list is fetched again to see the change.
    const Json& lanterns = residents.at("Lantern Fleet");
    EXPECT_EQ(lanterns["JoinRule"], Json(1));
    EXPECT_EQ(lanterns["MemberCnt"], Json(4));
    EXPECT_EQ(lanterns["JoinBidFlg"], Json(false));
    const int lanternsId = static_cast<int>(Number(lanterns["GuildID"]));

    const Json asked = marco_.Send("Guild/GuildJoin", {{"GuildID", lanternsId}});
    ASSERT_EQ(asked["user_guild_joins"].Members().size(), 1u);
    EXPECT_EQ(asked["user_guild_joins"].Members().begin()->second["GuildID"], Json(lanternsId));
    // JoinRule in the reply marks a player taken at once, as with the Coral Traders below; a
    // request that waits comes back in user_guild_joins instead.
    EXPECT_FALSE(asked.Has("JoinRule"));
    EXPECT_EQ(ByName(marco_.Send("Guild/GuildList")).at("Lantern Fleet")["JoinBidFlg"], Json(true));
    EXPECT_EQ(ByName(marco_.Send("Guild/GuildJoinGuildList")).size(), 1u);
    EXPECT_FALSE(RefusalOf(marco_.Send("Guild/GuildJoinCancle", {{"GuildID", lanternsId}})));
    EXPECT_TRUE(ByName(marco_.Send("Guild/GuildJoinGuildList")).empty());
    // The client does not read the reply, so a second withdrawal, as of a row still shown, succeeds too.
    EXPECT_FALSE(RefusalOf(marco_.Send("Guild/GuildJoinCancle", {{"GuildID", lanternsId}})));
    // Unlike a request already withdrawn, an id of 0 is refused.
    EXPECT_EQ(RefusalOf(marco_.Send("Guild/GuildJoinCancle", {{"GuildID", 0}})), Code::BadRequest);

    const int coral = IdOf(marco_, "Coral Traders");
    EXPECT_EQ(marco_.Send("Guild/GuildJoin", {{"GuildID", coral}})["JoinRule"], Json(0));
    const Json info = marco_.Send("Guild/GuildInfo");
    EXPECT_EQ(info["guilds"]["GuildID"], Json(coral));
    EXPECT_EQ(info["guilds"]["MemberCnt"], Json(4));
    EXPECT_EQ(RefusalOf(marco_.Send("Guild/GuildJoin", {{"GuildID", lanternsId}})), Code::InAGuild);
    // Membership is answered first, whatever guild the id 999 may name.
    EXPECT_EQ(RefusalOf(marco_.Send("Guild/GuildJoin", {{"GuildID", 999}})), Code::InAGuild);
}

TEST_F(Guilds, ASearchFindsOpenGuildsByAnyPartOfTheName) {
    // Capitals do not count here either: "ROAD" finds "Salt Road". A search without a match gives
    // an empty list.
    const auto found = ByName(marco_.Send("Guild/GuildSearch", {{"GuildName", "ROAD"}}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.contains("Salt Road"));
    EXPECT_TRUE(ByName(marco_.Send("Guild/GuildSearch", {{"GuildName", "nothing like it"}})).empty());
}

TEST_F(Guilds, ResidentGuildsAreFoundedOnceAcrossRestarts) {
    Restart();
    marco_.LogIn();
    EXPECT_EQ(ByName(marco_.Send("Guild/GuildList")).size(), 3u);
}

} // namespace
} // namespace server
