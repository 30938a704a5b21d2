/*
 * Plays the guild screens through the real buttons against a local server, and checks both what
 * the client shows and what the server keeps. A test first raises the player's level and gold on
 * the server, restarts the client so that it loads them, and opens the guild list. From then on it
 * taps and types, lets the game settle, and reads the visible rows, the top popup or the gold. A
 * second player on the same server reads the guild list independently, which shows that a change
 * did not stay in the client alone.
 */
#include "core/Main.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "social/GuildManager.h"
#include "social/UIGuildSearch.h"
#include "tests/support/GameTest.h"
#include "tests/support/OtherPlayer.h"
#include "ui/PopupBase.h"
#include "ui/PopupManager.h"

namespace game {
namespace {

// The cost of founding a guild. The founder gets this plus 500, so exactly 500 must remain after
// paying.
constexpr std::int64_t Price = 50'000;

struct GuildsJourney : GameTest {
    /// A player who has grown to the guilds' level, with the gold to found one.
    void EnterAsFounder() {
        EnterTown();
        // The change is made on the server's side, so the client knows nothing of it until it
        // restarts and enters the town again. The town must be entered once before, because only
        // then is there a UserID to look up.
        Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
            // One level above the 15 that the locked entry names in its message.
            call.Player.Goods.Set(server::GoodsType::UserLevel, 16);
            call.Player.Goods.Set(server::GoodsType::Gold, Price + 500);
        });
        Main::Instance().ApplicationRestart();
        EnterTown();
    }
    void OpenGuilds() {
        // The guild button sits in the folding menu, so the menu is tapped only when the button is
        // not in sight already; a second tap would fold it again.
        if (!Driver::Sees("BtnGuild"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnGuild");
        Play().Until("ScrollGuild");
        Play().Settle();
    }
    // Names of the rows that are active on the current tab, sorted so that tests can compare them
    // without depending on the order in which the server lists guilds. Inactive rows are skipped
    // because the lookup also returns those.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (UIGuildListItem* row : UIGuildSearch::Instance()->GetNode().GetAllInChildren<UIGuildListItem>()) {
            if (row->GetNode().ActiveInHierarchy())
                names.push_back(row->GuildData->GuildName);
        }
        std::ranges::sort(names);
        return names;
    }
    // Throws when no active row has that name, so a missing guild ends the test with its name
    // instead of a null access. Callers look the row up again after each action rather than keep
    // the reference.
    static UIGuildListItem& RowOf(std::string_view name) {
        for (UIGuildListItem* row : UIGuildSearch::Instance()->GetNode().GetAllInChildren<UIGuildListItem>()) {
            if (row->GetNode().ActiveInHierarchy() && row->GuildData->GuildName == name)
                return *row;
        }
        throw std::runtime_error("no row of " + std::string(name));
    }
    static std::int64_t Gold() { return UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt; }
    // Text of the popup opened last; a popup must be open when this is called.
    static std::string Message() { return PopupManager::Instance().GetLastPopupBase()->PopupData.Msg; }
};

TEST_F(GuildsJourney, BelowItsLevelTheGuildEntryOnlySaysWhenItOpens) {
    EnterTown();
    Play().Tap("BtnMenu");
    EXPECT_TRUE(Driver::Sees("GuildLock"));
    // Watching starts before the tap so that a request sent by it would be counted; the locked
    // entry must answer on its own.
    WatchCommands();
    Play().Tap("BtnGuild");
    EXPECT_NE(Message().find("15"), std::string::npos);
    EXPECT_EQ(Sent("Guild/GuildInfo"), 0);
}

TEST_F(GuildsJourney, AGuildIsFoundedFoundByAnotherAskedToJoinAndSearchedByName) {
    EnterAsFounder();
    OpenGuilds();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Coral Traders", "Lantern Fleet", "Salt Road"}));

    Play().Tap("ToggleGuildTab1");
    EXPECT_FALSE(Driver::Sees("ScrollGuild"));
    // The first press comes with the form still empty and must only bring up a message. The second
    // press, once the form is filled in, founds the guild.
    Play().Tap("m_MakeGuildBtn");
    EXPECT_EQ(Message(), TextData::GetText(TextCategory::Guild, 117));
    Play().Tap("BtnOk");
    Play().Tap("GuildNameInputField");
    Play().Type("Harbour Owls");
    Play().Tap("GuildInfoInputField");
    Play().Type("We watch the harbour by night.");
    // One tap each on the join type, the next mark and the second colour. The server's list must
    // later show them as JoinRule 1, GuildMark 1 and MkRGBA 2.
    Play().Tap("m_JoinTypeBtn");
    Play().Tap("BtnMarkNext");
    Play().Tap("BtnColor2");
    Play().Tap("m_MakeGuildBtn");
    Play().Settle();
    // The reply is applied: the gold is gone at once.
    EXPECT_EQ(Gold(), 500);
    EXPECT_NE(Message().find("Harbour Owls"), std::string::npos);
    Play().Tap("BtnOk");
    Play().Settle();
    // Closing the message leads back to the search tab, where the new guild joins the three that
    // were there before.
    EXPECT_EQ(UIGuildSearch::Instance()->GuildTab(), GuildSearchTabType::FindGuild);
    EXPECT_EQ(Shown().size(), 4u);

    OtherPlayer lucia(Server(), "Lucia");
    // Zero stands for not found; the assertion after the loop stops the test before a join is sent
    // with it.
    int owls = 0;
    const Json listed = lucia.Send("Guild/GuildList", {});
    for (const Json& guild : listed["GuildList"].Items()) {
        if (guild["GuildName"] == Json("Harbour Owls")) {
            owls = static_cast<int>(*guild["GuildID"].IfInteger());
            EXPECT_EQ(guild["GuildMark"], Json(1));
            EXPECT_EQ(guild["MkRGBA"], Json(2));
            EXPECT_EQ(guild["JoinRule"], Json(1));
        }
    }
    ASSERT_NE(owls, 0);
    const Json asked = lucia.Send("Guild/GuildJoin", {{"GuildID", owls}});
    // The joins come as a map, so the check takes the value of its first entry; this player has
    // asked only one guild.
    EXPECT_EQ(asked["user_guild_joins"].Members().begin()->second["GuildID"], Json(owls));

    Play().Tap("InputField");
    // A lower-case part of the name is enough to find the guild, and the other three must drop
    // out.
    Play().Type("owl");
    Play().Tap("BtnFind");
    Play().Settle();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Harbour Owls"});
}

TEST_F(GuildsJourney, ARequestHidesItsJoinAndIsWithdrawnAndAFreeGuildReopensTheScreen) {
    EnterAsFounder();
    OpenGuilds();
    // This guild takes requests, so joining only marks the row as asked and hides its button; the
    // player is not yet a member.
    Play().Tap(*RowOf("Lantern Fleet").GetNode().Find("BtnJoin"));
    Play().Settle();
    EXPECT_FALSE(Driver::Sees(*RowOf("Lantern Fleet").GetNode().Find("BtnJoin")));
    EXPECT_TRUE(RowOf("Lantern Fleet").GuildData->bSendJoinFlg);

    // The third tab lists the player's own open requests. Withdrawing the only one must leave the
    // list empty and show the text for that.
    Play().Tap("ToggleGuildTab2");
    Play().Settle();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Lantern Fleet"});
    Play().Tap(*RowOf("Lantern Fleet").GetNode().Find("BtnOut"));
    Play().Settle();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Driver::Sees("TxtEmptyGuild"));

    Play().Tap("ToggleGuildTab0");
    Play().Settle();
    // Counting starts only here, so the one GuildInfo expected below belongs to the join that
    // follows and not to the earlier steps.
    WatchCommands();
    Play().Tap(*RowOf("Coral Traders").GetNode().Find("BtnJoin"));
    Play().Settle();
    EXPECT_EQ(Sent("Guild/GuildInfo"), 1);
    EXPECT_TRUE(UIGuildSearch::Instance()->GetNode().ActiveInHierarchy());
    OtherPlayer lucia(Server(), "Lucia");
    // The member count is read through the second player, so it comes from the server's reply and
    // not from what the client believes.
    const Json listed = lucia.Send("Guild/GuildList", {});
    for (const Json& guild : listed["GuildList"].Items()) {
        if (guild["GuildName"] == Json("Coral Traders")) {
            EXPECT_EQ(guild["MemberCnt"], Json(4));
        }
    }
}

} // namespace
} // namespace game
