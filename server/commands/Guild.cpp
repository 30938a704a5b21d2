// Founding guilds, finding them and asking to join.
#include "server/commands/Nickname.h"
#include "server/frame/Commands.h"
#include "server/state/Store.h"

namespace server {
namespace {

using base::Json;

// A bound on the raw text only. The finer limits on names and introductions are in characters, and
// the Check functions apply them.
constexpr std::size_t MaxTextBytes = 1024;
/// Founders count among them.
constexpr int Seats = 30;
constexpr int MostListed = 20;
constexpr int MostRequests = 10;
constexpr int MarkCount = 12;
constexpr int ColourCount = 9;

/// A guild as the lists show it, with whether the player has asked to join it.
Json Listed(Call& call, const Guild& guild) {
    // A removed master's player is not opened, and the guild is listed with an empty master's
    // name.
    const std::string master =
        call.Store.Accounts.IsRemoved(guild.MasterId) ? "" : call.Store.Open(guild.MasterId).Profile->Nickname;
    return Json::Map({{"GuildID", guild.Id},
                      {"GuildName", guild.Name},
                      {"GuildInfoTxt", guild.Introduction},
                      {"GuildMark", guild.Mark},
                      {"MkRGBA", guild.MarkColour},
                      {"MstUserID", guild.MasterId},
                      {"NkNm", master},
                      {"JoinRule", guild.JoinRule},
                      {"PrivateFlg", guild.Private},
                      {"MemberCnt", guild.Members},
                      {"PersonsCnt", Seats},
                      {"JoinBidFlg", call.Player.GuildJoins.Find(guild.Id) != nullptr}});
}

void SetList(Call& call, const std::vector<Guild>& guilds) {
    Json list = Json::List();
    for (const Guild& guild : guilds)
        list.Append(Listed(call, guild));
    call.Reply.Set("GuildList", std::move(list));
}

// Gives 0 for a player without a guild, which the callers compare against, so no real guild may
// have the id 0.
int GuildOf(const Player& player) {
    const GuildMembership* membership = player.Guild.Find();
    return membership ? membership->GuildId : 0;
}

// Makes the player a member and counts the seat. It checks nothing itself: the caller must have
// made sure that the player has no guild and that a seat is free. The new count is the one in the
// passed guild plus one, so that guild must be freshly read from the store.
void Enter(Call& call, const Guild& guild) {
    GuildMembership& membership = call.Player.Guild.Edit();
    membership.GuildId = guild.Id;
    membership.Since = call.Now;
    call.Store.Guilds.SetMembers(guild.Id, guild.Members + 1);
    // Asking others is over.
    std::vector<int> asked;
    // The ids are gathered first, so that nothing is removed from the collection while a loop
    // still walks it.
    for (const GuildJoin& join : call.Player.GuildJoins.All())
        asked.push_back(join.Idx);
    for (const int guildId : asked)
        call.Player.GuildJoins.Remove(guildId);
}

// Founds a guild with the player as its master and first member. The folded name is what must be
// unique, while the name as typed is what the lists show.
void GuildMake(Call& call) {
    Require(GuildOf(call.Player) == 0, Code::InAGuild);
    const std::string& name = call.Params["GuildName"].Text(0, MaxTextBytes);
    const std::string folded = CheckGuildName(call, name);
    Require(!call.Store.Guilds.FindByName(folded), Code::GuildNameTaken);
    const std::string& introduction = call.Params["GuildInfoTxt"].Text(0, MaxTextBytes);
    CheckGuildIntroduction(introduction);
    Guild guild{.Name = name,
                .Introduction = introduction,
                .MasterId = call.Player.Id,
                .JoinRule = call.Params["JoinRule"].Int(0, 1),
                .Private = call.Params["PrivateFlg"].Int(0, 1),
                .Mark = call.Params["GuildMark"].Int(0, MarkCount - 1),
                .MarkColour = call.Params["MkRGBA"].Int(0, ColourCount - 1),
                .Founded = call.Now};
    // The price is taken once the name, the introduction and the ranges of all the choices have
    // passed their checks.
    call.Player.Pay(GoodsType::Gold, call.Tables.Const(ConstValueKind::GuildMakeGold));
    // Entering needs the id that founding gives, so the order of these two is fixed.
    guild.Id = call.Store.Guilds.Found(guild, folded);
    Enter(call, guild);
    // Read again from the store, because the guild at hand still has the member count from before
    // the founder entered.
    call.Reply.Set("guilds", Listed(call, *call.Store.Guilds.Find(guild.Id)));
}

/// A free guild takes the player at once; one that checks keeps the request.
void JoinGuild(Call& call) {
    Require(GuildOf(call.Player) == 0, Code::InAGuild);
    const std::optional<Guild> guild = call.Store.Guilds.Find(call.Params["GuildID"].Int(1));
    Require(guild.has_value(), Code::NotFound, "GuildID");
    // Holds for requests as well as for entering at once. With 30 seats, a guild of 29 takes one
    // more and a guild of 30 refuses.
    Require(guild->Members < Seats, Code::GuildFull);
    if (guild->JoinRule == 0) {
        Enter(call, *guild);
        call.Reply.Set("JoinRule", 0);
        return;
    }
    // Asking the same guild again keeps the time of the first request and does not count towards
    // the limit, so it succeeds even with ten requests pending.
    if (!call.Player.GuildJoins.Find(guild->Id)) {
        // Counted before the new one is put in: with nine pending the tenth is accepted, with ten
        // the next is refused.
        Require(std::ssize(call.Player.GuildJoins.All()) < MostRequests, Code::LimitReached, "GuildJoins");
        call.Player.GuildJoins.Put(guild->Id).Time = call.Now;
    }
    call.Send(call.Player.GuildJoins);
}

void GuildInfo(Call& call) {
    const int guildId = GuildOf(call.Player);
    // A player without a guild and a membership whose guild the store does not find get the same
    // refusal.
    const std::optional<Guild> guild = guildId ? call.Store.Guilds.Find(guildId) : std::nullopt;
    Require(guild.has_value(), Code::NotInAGuild);
    call.Reply.Set("guilds", Listed(call, *guild));
}

/// The guilds that the player has asked to join.
void GuildJoinGuildList(Call& call) {
    std::vector<Guild> asked;
    for (const GuildJoin& join : call.Player.GuildJoins.All()) {
        // A request whose guild the store no longer finds is left out of the reply, but it is not
        // removed from the player.
        if (auto guild = call.Store.Guilds.Find(join.Idx))
            asked.push_back(std::move(*guild));
    }
    SetList(call, asked);
}

/// A request that is no longer pending, withdrawn twice or taken by a guild since, is withdrawn all the same.
void GuildJoinCancle(Call& call) {
    const int guildId = call.Params["GuildID"].Int(1);
    if (call.Player.GuildJoins.Find(guildId))
        call.Player.GuildJoins.Remove(guildId);
}

/// The newest guilds that have room.
void GuildList(Call& call) {
    // Twice as many are read as are shown, since full guilds are dropped afterwards. If 15 of 40
    // are full, 25 remain and are cut to 20; only with more than 20 full ones does the list run
    // short.
    std::vector<Guild> open = call.Store.Guilds.Open(MostListed * 2);
    std::erase_if(open, [](const Guild& guild) { return guild.Members >= Seats; });
    if (std::ssize(open) > MostListed)
        open.resize(MostListed);
    SetList(call, open);
}

/// The open guilds whose names hold the text, in any case.
void GuildSearch(Call& call) {
    // The text and the names go through the same folding, or differences in case and width would
    // hide matches. An empty text is found in every name.
    const std::string wanted = FoldNickname(call.Params["GuildName"].Text(0, MaxTextBytes));
    // Read without a limit, because a limit applied before the names are compared could cut off
    // guilds that match. Full guilds are not dropped here, unlike in GuildList; JoinGuild refuses
    // them.
    std::vector<Guild> found = call.Store.Guilds.Open(std::numeric_limits<int>::max());
    std::erase_if(found,
                  [&wanted](const Guild& guild) { return FoldNickname(guild.Name).find(wanted) == std::string::npos; });
    if (std::ssize(found) > MostListed)
        found.resize(MostListed);
    SetList(call, found);
}

} // namespace

// The handler of Guild/GuildJoin is called JoinGuild because GuildJoin is already the type of a
// pending request.
Commands GuildCommands() {
    return {
        {"Guild/GuildMake", GuildMake},
        {"Guild/GuildJoin", JoinGuild},
        {"Guild/GuildInfo", GuildInfo},
        {"Guild/GuildJoinGuildList", GuildJoinGuildList},
        {"Guild/GuildJoinCancle", GuildJoinCancle},
        {"Guild/GuildList", GuildList},
        {"Guild/GuildSearch", GuildSearch},
    };
}

} // namespace server
