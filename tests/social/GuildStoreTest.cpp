/*
 * Hands search replies to the guild store and compares the tabs that result. Guild writes one
 * entry as the server sends it, and Names reads a tab back as names in list order, so a single
 * comparison covers content, order and duplicates.
 */
#include "social/GuildManager.h"
#include "tests/support/ClientFixture.h"

namespace game {
namespace {

using GuildStore = ClientFixture;

// The last argument becomes "JoinBidFlg", which the store reads as a join request already sent.
Json Guild(int id, std::string_view name, bool asked = false) {
    return Json::Map({{"GuildID", id},
                      {"GuildName", name},
                      {"GuildMark", 5},
                      {"MkRGBA", 3},
                      {"JoinRule", 1},
                      {"MemberCnt", 4},
                      {"PersonsCnt", 30},
                      {"JoinBidFlg", asked}});
}

std::vector<std::string> Names(GuildSearchTabType tab) {
    std::vector<std::string> names;
    for (const GuildDataPtr& guild : GuildManager::Instance().get_GuildDatas(tab))
        names.push_back(guild->GuildName);
    return names;
}

TEST_F(GuildStore, AListReplacesItsTabAndAGuildListedTwiceKeepsItsFirstPlace) {
    GuildManager& guilds = GuildManager::Instance();
    guilds.Init();
    // The ids come as 7, 3, 7. The second 7 overwrites the data of the first but takes over its
    // place, so "Night Owls" stands before "Gulls".
    guilds.Receive_SearchGuildData(
        GuildSearchTabType::FindGuild,
        Json::Map({{"GuildList", Json::List({Guild(7, "Owls"), Guild(3, "Gulls"), Guild(7, "Night Owls", true)})}}));
    EXPECT_EQ(Names(GuildSearchTabType::FindGuild), (std::vector<std::string>{"Night Owls", "Gulls"}));
    const GuildDataPtr first = guilds.get_GuildDatas(GuildSearchTabType::FindGuild).front();
    // True in the later entry alone, which shows that the whole entry was replaced and not just
    // its name.
    EXPECT_TRUE(first->bSendJoinFlg);
    EXPECT_EQ(first->JoinType, GuildJoinType::Check);
    EXPECT_EQ(first->GuildIconIdx, 5);
    // Rows draw every mark in the first colour: no key of the lists fills it.
    EXPECT_EQ(first->GuildColorIdx, 0);
    // The list was received for one tab, and the other must not pick it up.
    EXPECT_TRUE(Names(GuildSearchTabType::RequestSend).empty());

    // A reply without a list leaves the tab as it is; an empty one empties it.
    guilds.Receive_SearchGuildData(GuildSearchTabType::FindGuild, Json::Map({{"user_goods", Json::Map()}}));
    EXPECT_EQ(Names(GuildSearchTabType::FindGuild).size(), 2u);
    guilds.Receive_SearchGuildData(GuildSearchTabType::FindGuild, Json::Map({{"GuildList", Json::List()}}));
    EXPECT_TRUE(Names(GuildSearchTabType::FindGuild).empty());
    // Found guilds are search results and do not make the player a member.
    EXPECT_FALSE(guilds.haveGuild());
}

} // namespace
} // namespace game
