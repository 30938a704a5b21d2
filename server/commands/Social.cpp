// Friends, their requests and gifts, and help between towns.
#include "server/commands/Exchange.h"
#include "server/commands/Nickname.h"
#include "server/commands/Rewards.h"
#include "server/frame/Commands.h"
#include "server/social/Friends.h"
#include "server/social/Mailbox.h"
#include "server/social/Rankings.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"
#include "server/town/Production.h"
#include "server/town/Timers.h"

namespace server {
namespace {

using base::Json;

constexpr std::size_t MaxNicknameBytes = 1024;
constexpr std::size_t MostMailsAtOnce = 200;

/// The [index, user id] pairs of a request, each naming another player than the caller.
std::vector<std::pair<int, int>> PairsOf(const Call& call, std::string_view key) {
    const auto most = static_cast<std::size_t>(call.Tables.Const(ConstValueKind::FriendCntMax));
    std::vector<std::pair<int, int>> pairs;
    for (const Param& entry : call.Params[key].List(1, most)) {
        const std::vector<Param> pair = entry.List(2, 2);
        const int userId = pair[1].Int(1);
        Require(userId != call.Player.Id, Code::NotAllowed, key);
        pairs.emplace_back(pair[0].Int(), userId);
    }
    return pairs;
}

/// The request that the player filed under that index, sent or received as said.
const FriendRequest& RequestOf(const Call& call, int idx, int userId, bool sent) {
    const FriendRequest& request = call.Player.Requests.Get(idx);
    Require(request.UserId == userId && request.Sent == sent, Code::NotFound, "UserIDLst");
    return request;
}

int Count(const Player& player, bool sent) {
    return static_cast<int>(std::ranges::count(player.Requests.All(), sent, &FriendRequest::Sent));
}

void GetFriendList(Call& call) {
    CatchUpDay(call);
    CatchUpResidents(call);
    // So that the list shows what they offer.
    StockNeighbours(call);
    SendFriendLists(call, call.Params["GetFlgBit"].Int(0, AllLists));
}

/// Finds a player by nickname. One who is not there is a section of another kind, which the client reports.
void SearchFriend(Call& call) {
    const std::string& nickname = call.Params["NkNm"].Text(0, MaxNicknameBytes);
    const std::optional<int> found = call.Store.Accounts.FindByNickname(FoldNickname(nickname));
    Json result = 0;
    if (found && *found != GameAccount && !call.Store.Accounts.IsRemoved(*found))
        result = Json::Map({{std::to_string(*found), ProfileOf(call.Store.Open(*found))}});
    call.Reply.Set("user_friends", Json::Map({{"SearchUser", std::move(result)}}));
}

void Invite(Call& call, int userId) {
    Require(userId != GameAccount && !FindFriendship(call.Player, userId), Code::NotAllowed, "UserIDLst");
    Require(!HasRequest(call.Player, userId), Code::NotAllowed, "UserIDLst");
    Player& other = call.Store.Open(userId);
    const int mostFriends = call.Tables.Const(ConstValueKind::FriendCntMax);
    Require(std::ssize(call.Player.Friends.All()) < mostFriends, Code::LimitReached, "friends");
    // Two who ask each other are friends at once.
    if (HasRequest(other, call.Player.Id)) {
        Befriend(call, call.Player, other);
        return;
    }
    const int mostRequests = call.Tables.Const(ConstValueKind::FriendInviteCntMax);
    Require(Count(call.Player, true) < mostRequests, Code::LimitReached, "requests");
    constexpr int MostReceived = 1000;
    for (auto [self, them, sent] : {std::tuple{&call.Player, &other, true}, std::tuple{&other, &call.Player, false}}) {
        FriendRequest& request = self->Requests.Add(MostReceived);
        request.UserId = them->Id;
        request.Sent = sent;
        request.Time = call.Now;
    }
}

/// Sends requests ("CncFlg" 0) or withdraws them (1).
void InviteFriend(Call& call) {
    const bool withdraw = call.Params["CncFlg"].Int(0, 1) == 1;
    for (const auto& [idx, userId] : PairsOf(call, "UserIDLst")) {
        if (withdraw) {
            RequestOf(call, idx, userId, true);
            Forget(call.Player, call.Store.Open(userId));
        } else {
            Invite(call, userId);
        }
    }
    SendFriendLists(call, AllLists);
}

/// Accepts received requests ("AlwFlg" 1) or refuses them (0).
void AllowFriend(Call& call) {
    const bool accept = call.Params["AlwFlg"].Int(0, 1) == 1;
    for (const auto& [idx, userId] : PairsOf(call, "UserIDLst")) {
        RequestOf(call, idx, userId, false);
        Player& other = call.Store.Open(userId);
        if (accept)
            Befriend(call, call.Player, other);
        else
            Forget(call.Player, other);
    }
    SendFriendLists(call, MyFriends | Requests);
}

void BreakFriend(Call& call) {
    for (const auto& [idx, userId] : PairsOf(call, "UserIDLst")) {
        Require(userId != GameAccount, Code::NotAllowed, "UserIDLst");
        Require(call.Player.Friends.Get(idx).UserId == userId, Code::NotFound, "UserIDLst");
        Unfriend(call.Player, call.Store.Open(userId));
    }
    SendFriendLists(call, MyFriends);
}

/// A gift of friendship, once a day to each friend, which pays the giver in lucky coins.
void SetFriendHelp(Call& call) {
    Require(call.Params["HelpFlg"].Int(1, 1) == 1, Code::BadRequest, "HelpFlg");
    CatchUpDay(call);
    const int coins = call.Tables.Const(ConstValueKind::FriendSetLukHelpCoinCnt);
    for (const auto& [idx, userId] : PairsOf(call, "FrdLst")) {
        Require(userId != GameAccount, Code::NotAllowed, "FrdLst");
        Require(call.Player.Friends.Get(idx).UserId == userId, Code::NotFound, "FrdLst");
        Favour& favour = call.Player.Favours.Put(userId);
        Require(!favour.Gift, Code::NotAllowed, "FrdLst");
        favour.Gift = true;
        favour.GiftTime = call.Now;
        AddFriendship(call.Player, call.Store.Open(userId));
        Grant(call, ItemType::UserGoods, static_cast<int>(GoodsType::LuckyCoin), coins);
    }
    SendFriendLists(call, MyFriends);
}

/// The other side of a friendship, as the profile card shows it.
void GetThumUserInfos(Call& call) {
    const int userId = call.Params["SchUserID"].Int(1);
    Json thumb = Json::Map({{"FrdExp", 0}, {"FrdsIdx", 0}, {"HrtCnt", 0}});
    if (FindFriendship(call.Player, userId)) {
        if (const Friendship* theirs = FindFriendship(call.Store.Open(userId), call.Player.Id))
            thumb = Json::Map({{"FrdExp", theirs->Exp},
                               {"FrdsIdx", FriendshipLevel(call.Tables, theirs->Exp)},
                               {"HrtCnt", HeartsNow(call, *theirs)}});
    } else if (userId == GameAccount) {
        thumb = Json::Map({{"FrdExp", 0}, {"FrdsIdx", 1}, {"HrtCnt", 0}});
    }
    call.Reply.Set("thum_friend_infos", std::move(thumb));
}

void ShipTradeRk(Call& call) {
    constexpr int MostAtOnce = 500;
    const int first = call.Params["StartRk"].Int(1, MostAtOnce);
    const int last = call.Params["EndRk"].Int(first, MostAtOnce);
    const bool weekly = call.Params["WkRkFlg"].Int(0, 1) == 1;
    const char* kind = weekly ? "trade_week_rank" : "trade_total_rank";
    call.Reply.Set("trade_rank", Json::Map({{kind, TradeRanking(call, weekly, first, last)}}));
    SendRankInfos(call);
}

void GetRankUserList(Call& call) {
    call.Reply.Set("rank_lists", LeagueMembers(call));
    SendRankInfos(call);
}

void GetRankAcvRwd(Call& call) {
    CatchUpLeague(call);
    PayAchievement(call, call.Params["RkIdx"].Int());
    SendRankInfos(call);
}

void PostGetList(Call& call) {
    call.Reply.Set("user_posts", MailList(call));
}

/// Receives the mails that "PostList" names by the month of their sending and their number.
void PostRecv(Call& call) {
    std::vector<std::pair<int, int>> mails;
    for (const Param& entry : call.Params["PostList"].List(1, MostMailsAtOnce))
        mails.emplace_back(entry["Month"].Int(1, 12), entry["PostIdx"].Int());
    ReceiveMails(call, mails);
    call.Reply.Set("user_posts", MailList(call));
    // The mailbox's mark counts what is left.
    SendSocialCounts(call);
}

/// Blocks a player in the chat ("BlcIdx" 0), or lifts the block of that index.
void SetChatBlock(Call& call) {
    const int userId = call.Params["BlcUserID"].Int(1);
    const int idx = call.Params["BlcIdx"].Int(0);
    Records<ChatBlock>& blocks = call.Player.ChatBlocks;
    if (idx > 0) {
        Require(blocks.Get(idx).UserId == userId, Code::NotFound, "BlcUserID");
        blocks.Remove(idx);
    } else {
        Require(userId != call.Player.Id && call.Store.Accounts.Exists(userId), Code::NotAllowed, "BlcUserID");
        Require(std::ranges::find(blocks.All(), userId, &ChatBlock::UserId) == blocks.All().end(), Code::NotAllowed,
                "BlcUserID");
        const int most = call.Tables.Const(ConstValueKind::BlockUserCntMax);
        Require(std::ssize(blocks.All()) < most, Code::LimitReached, "BlcUserID");
        // Indexes are not reused, so that a late unblock cannot lift a newer block.
        blocks.Add(std::numeric_limits<int>::max()).UserId = userId;
    }
    SendChatBlocks(call);
}

/// Helps a friend's building that is at work: it is done in half the time that it had left, its owner collects the
/// help, and the helper is paid in gold for the hearts of the friendship that the help takes.
void SetFriendBdHelp(Call& call) {
    const int hostId = call.Params["FrdUserID"].Int(1);
    const int friendIdx = call.Params["FrdIdx"].Int(1);
    // The game's own account is everyone's friend, and always has its hearts.
    Friendship* friendship = nullptr;
    if (hostId != GameAccount) {
        Require(call.Player.Friends.Get(friendIdx).UserId == hostId, Code::NotFound, "FrdIdx");
        friendship = &EditFriendship(call.Player, hostId);
    }
    Player& host = call.Store.Open(hostId);
    Require(call.Params["BdTp"].As<ItemType>() == ItemType::Builds, Code::NotAllowed, "BdTp");
    Placed& building = host.Builds.Edit(call.Params["BdIdx"].Int());
    Require(IsRunning(building) && building.Timer.End > call.Now && building.HelperUserId == 0, Code::NotAllowed,
            "BdIdx");
    const Row* help = call.Tables["Build_Helps"].Find(building.TableIdx);
    Require(help, Code::NotFound, "Build_Helps");
    if (friendship) {
        const int hearts = HeartsNow(call, *friendship);
        Require(hearts >= help->Int("HeartCnt"), Code::NotAllowed, "hearts");
        friendship->Hearts = hearts - help->Int("HeartCnt");
        friendship->HeartsSince = call.Now;
        AddFriendship(call.Player, host);
    }
    HelpRun(call, building, call.Player.Id);
    Grant(call, ItemType::UserGoods, static_cast<int>(GoodsType::Gold), help->Int("HelpAddGold"));
    call.Reply.Set("friend_infos", Json::Map({{"user_builds", host.Builds.Changes()},
                                              {"user_build_help_infos", HelpersOf(call, host)}}));
    SendFriendLists(call, MyFriends);
}

/// Takes a friend's help on one of the player's buildings, and harvests the building if it is done.
void GetFriendBdHelp(Call& call) {
    Require(call.Params["BdTp"].As<ItemType>() == ItemType::Builds, Code::NotAllowed, "BdTp");
    Placed& building = call.Player.Builds.Edit(call.Params["BdIdx"].Int());
    Require(building.HelperUserId > 0 && building.HelperUserId == call.Params["FrdUserID"].Int(1), Code::NotFound,
            "FrdUserID");
    building.HelperUserId = 0;
    if (IsRunning(building) && building.Timer.End <= call.Now) {
        Placed* const finished[] = {&building};
        Collect(call, finished);
    }
}

void GetHelpInfos(Call& call) {
    call.Reply.Set("user_build_help_infos", HelpersOf(call, call.Player));
}

} // namespace

Commands SocialCommands() {
    return {
        {"Social/GetFriendList", GetFriendList},     {"Social/SearchFriend", SearchFriend},
        {"Social/InviteFriend", InviteFriend},       {"Social/AllowFriend", AllowFriend},
        {"Social/BreakFriend", BreakFriend},         {"Social/SetFriendHelp", SetFriendHelp},
        {"Social/GetHelpInfos", GetHelpInfos},       {"Social/SetFriendBdHelp", SetFriendBdHelp},
        {"Social/GetFriendBdHelp", GetFriendBdHelp}, {"User/GetThumUserInfos", GetThumUserInfos},
        {"User/SetChatBlock", SetChatBlock},         {"Ship/ShipTradeRk", ShipTradeRk},
        {"Social/GetRankUserList", GetRankUserList}, {"User/GetRankAcvRwd", GetRankAcvRwd},
        {"User/PostGetList", PostGetList},           {"User/PostRecv", PostRecv},
    };
}

} // namespace server
