/*
 * Keeps friendships and friend requests between pairs of players and turns them into the lists and
 * counts that a reply carries. A friendship is held by both players, so the functions that change
 * one run the same steps twice with the roles swapped. Levels and hearts are not advanced by a
 * timer: they are worked out from the stored experience, heart count and time whenever they are
 * needed. SendFriendLists chooses the sections by bits, and each section opens the accounts of the
 * others in the store to show their profiles.
 */
#include "server/social/Friends.h"

#include "server/social/Mailbox.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"

#include <algorithm>

#include <set>

namespace server {
namespace {

using base::Json;

// Up to 8 are shown out of at most 40 accounts looked at. A player already related to 35 of those
// 40 sees 5.
constexpr int RecommendedCount = 8;
constexpr int CandidatesLooked = 40;
constexpr int ExpPerGift = 2;
constexpr std::string_view SentGroup = "1";
constexpr std::string_view ReceivedGroup = "2";

// The level serves as the row's key, so the numbers that FriendshipLevel yields must exist in the
// table.
const Row& FriendshipRow(const Tables& tables, int exp) {
    return tables["Friendships"].Get(FriendshipLevel(tables, exp));
}

// The experience goes out as stored, but the level, the hearts and the charging time are derived
// here. Two replies can therefore show different hearts although nothing has edited the friendship
// in between.
Json FriendEntry(const Call& call, const Player& other, const Friendship& friendship, int friendIdx) {
    Json entry = ProfileOf(other);
    entry.Set("FrdUserID", other.Id);
    entry.Set("FrdIdx", friendIdx);
    entry.Set("FrdExp", friendship.Exp);
    entry.Set("FrdsIdx", FriendshipLevel(call.Tables, friendship.Exp));
    entry.Set("HrtCnt", HeartsNow(call, friendship));
    entry.Set("ChkSTm", TimeText(NextHeartCountedFrom(call, friendship)));
    return entry;
}

Json FriendSection(Call& call) {
    Json section = Json::Map();
    for (const Friendship& friendship : call.Player.Friends.All())
        section.Set(std::to_string(friendship.Idx),
                    FriendEntry(call, call.Store.Open(friendship.UserId), friendship, friendship.Idx));
    // The game's own account is everyone's friend, with all of its hearts.
    const Friendship game{GameAccountFriendIdx, GameAccount, 0, FriendshipRow(call.Tables, 0).Int("HeartCnt"),
                          call.Now};
    // With its hearts at the cap for experience 0 and counted from now, HeartsNow gives the full
    // number and no heart appears to be charging. The entry is built for the reply alone: Befriend
    // refuses this account, so it takes no room among the player's friends.
    section.Set(std::to_string(GameAccountFriendIdx),
                FriendEntry(call, call.Store.Open(GameAccount), game, GameAccountFriendIdx));
    return section;
}

// Splits the requests by direction, keyed by the player's own request number. Both groups are sent
// even when they are empty.
Json RequestSection(Call& call) {
    Json sent = Json::Map();
    Json received = Json::Map();
    for (const FriendRequest& request : call.Player.Requests.All()) {
        Json entry = ProfileOf(call.Store.Open(request.UserId));
        entry.Set("IvtIdx", request.Idx);
        entry.Set("ChkTm", TimeText(request.Time));
        entry.Set("ChkSTm", TimeText(request.Time));
        (request.Sent ? sent : received).Set(std::to_string(request.Idx), std::move(entry));
    }
    return Json::Map({{SentGroup, std::move(sent)}, {ReceivedGroup, std::move(received)}});
}

// Whoever this matches is left out of the recommendations: the player, the game's account, present
// friends, and anyone with a request pending in either direction.
bool IsRelated(const Player& player, int userId) {
    return userId == player.Id || userId == GameAccount || FindFriendship(player, userId) || HasRequest(player, userId);
}

Json RecommendedSection(Call& call) {
    std::vector<int> candidates;
    for (const int userId : call.Store.Accounts.Named(CandidatesLooked)) {
        if (!IsRelated(call.Player, userId))
            candidates.push_back(userId);
    }
    std::ranges::shuffle(candidates, call.Random);
    // Cuts the shuffled list down to the number shown. Without the minimum, a list of 3 would grow
    // to 8 with user ids of 0, and the loop below would open those accounts.
    candidates.resize(std::min<std::size_t>(candidates.size(), RecommendedCount));
    Json section = Json::Map();
    for (std::size_t i = 0; i < candidates.size(); ++i)
        section.Set(std::to_string(i + 1), ProfileOf(call.Store.Open(candidates[i])));
    return section;
}

// One favour can stand in both lists, since a gift and a lucky-draw help are flagged separately on
// the same record.
Json HelpedSection(const Player& player) {
    Json gifts = Json::List();
    Json luck = Json::List();
    for (const Favour& favour : player.Favours.All()) {
        if (favour.Gift)
            gifts.Append(favour.Idx);
        if (favour.Luck)
            luck.Append(favour.Idx);
    }
    return Json::Map({{"1", std::move(gifts)}, {"2", std::move(luck)}});
}

} // namespace

Json ProfileOf(const Player& player) {
    const Profile& profile = *player.Profile.operator->();
    Json offered = Json::List();
    for (const Listing& listing : player.Listings.All())
        offered.Append(listing.ItemIdx);
    return Json::Map({{"UserID", player.Id},
                      {"NkNm", profile.Nickname},
                      {"UserLv", player.Goods[GoodsType::UserLevel]},
                      {"IconIdx", profile.IconIdx},
                      {"IcChgCnt", profile.IconChangeCnt},
                      {"RkIdx", profile.PeerageIdx},
                      {"mtime", TimeText(profile.LastLogin)},
                      {"ExchItems", std::move(offered)}});
}

Json HelpersOf(Call& call, const Player& player) {
    // A set, so that a friend who helps three buildings is listed once. It also puts the helpers
    // in ascending order of user id.
    std::set<int> helpers;
    for (const Placed& building : player.Builds.All()) {
        if (building.HelperUserId > 0)
            helpers.insert(building.HelperUserId);
    }
    Json list = Json::List();
    for (const int helper : helpers)
        list.Append(ProfileOf(call.Store.Open(helper)));
    return list;
}

void SendChatBlocks(Call& call) {
    Json blocks = Json::Map();
    for (const ChatBlock& block : call.Player.ChatBlocks.All()) {
        Json entry = ProfileOf(call.Store.Open(block.UserId));
        entry.Set("BlcIdx", block.Idx);
        blocks.Set(std::to_string(block.Idx), std::move(entry));
    }
    call.Reply.Set("user_chat_block_lists", std::move(blocks));
}

const Friendship* FindFriendship(const Player& player, int userId) {
    const auto all = player.Friends.All();
    const auto found = std::ranges::find(all, userId, &Friendship::UserId);
    return found == all.end() ? nullptr : &*found;
}

bool HasRequest(const Player& player, int userId) {
    return std::ranges::any_of(player.Requests.All(),
                               [userId](const FriendRequest& request) { return request.UserId == userId; });
}

Friendship& EditFriendship(Player& player, int userId) {
    const Friendship* friendship = FindFriendship(player, userId);
    // FindFriendship returns null for a stranger, so this check must come before the index is
    // read.
    Require(friendship, Code::NotFound, "FrdUserID");
    return player.Friends.Edit(friendship->Idx);
}

// A row's "Exp" is what it takes to leave that level, not to enter it. With thresholds 10, 30 and
// 60 for levels 1 to 3, experience 5 gives 1, 10 gives 2, and 30 gives 3; 100 still gives 3,
// because the last level has no successor. The rows must be numbered from 1 and stand in ascending
// order.
int FriendshipLevel(const Tables& tables, int exp) {
    const auto& rows = tables["Friendships"].Rows;
    int level = 1;
    for (const Row& row : rows) {
        if (exp >= row.Int("Exp") && level < static_cast<int>(rows.size()))
            level = row.Int("Idx") + 1;
    }
    return level;
}

namespace {

/// The charging period of a heart, and how many whole ones have passed since the hearts were last counted.
std::pair<int, std::int64_t> HeartPeriods(const Call& call, const Friendship& friendship) {
    // At least one second, because the elapsed time is divided by it.
    const int period = std::max(1, call.Tables.Const(ConstValueKind::FriendChargeHeartSec));
    const auto passed = static_cast<std::int64_t>((call.Now - friendship.HeartsSince).TotalSeconds()) / period;
    // A count that starts later than now would give a negative number of periods and take hearts
    // away; it is treated as no time passed.
    return {period, std::max<std::int64_t>(passed, 0)};
}

} // namespace

int HeartsNow(const Call& call, const Friendship& friendship) {
    const int cap = FriendshipRow(call.Tables, friendship.Exp).Int("HeartCnt");
    const std::int64_t periods = HeartPeriods(call, friendship).second;
    // Hearts grown back beyond the cap are dropped. With 3 stored, a cap of 5 and 4 periods
    // passed, the result is 5.
    return static_cast<int>(std::clamp<std::int64_t>(friendship.Hearts + periods, 0, cap));
}

base::DateTime NextHeartCountedFrom(const Call& call, const Friendship& friendship) {
    const int cap = FriendshipRow(call.Tables, friendship.Exp).Int("HeartCnt");
    if (call.Now < friendship.HeartsSince || HeartsNow(call, friendship) >= cap)
        return call.Now;
    const auto [period, periods] = HeartPeriods(call, friendship);
    // Moves on by whole periods only, so the part already charged is kept. With a period of 600
    // seconds and a count begun 1500 seconds ago, two periods are over and the answer is 1200
    // seconds after the start: the next heart is due in 300 seconds.
    return friendship.HeartsSince.AddSeconds(static_cast<double>(periods * period));
}

void Befriend(Call& call, Player& one, Player& other) {
    Require(one.Id != other.Id && one.Id != GameAccount && other.Id != GameAccount, Code::NotAllowed);
    // Comes before the check for an existing friendship, so that leftover requests disappear even
    // when the two are friends already.
    Forget(one, other);
    if (FindFriendship(one, other.Id))
        return;
    const int most = call.Tables.Const(ConstValueKind::FriendCntMax);
    const int hearts = FriendshipRow(call.Tables, 0).Int("HeartCnt");
    for (auto [self, them] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        Friendship& friendship = self->Friends.Add(most);
        friendship.UserId = them->Id;
        // A new friendship starts with all the hearts of experience 0, so nothing charges until
        // some are spent.
        friendship.Hearts = hearts;
        friendship.HeartsSince = call.Now;
    }
}

// Each side is looked up by itself, so a friendship missing on one side does not keep the other
// from being removed.
void Unfriend(Player& one, Player& other) {
    for (auto [self, them] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        if (const Friendship* friendship = FindFriendship(*self, them->Id))
            self->Friends.Remove(friendship->Idx);
    }
}

void Forget(Player& one, Player& other) {
    for (auto [self, them] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        // The numbers are gathered first, so that the list is not changed while it is being
        // walked.
        std::vector<int> requests;
        for (const FriendRequest& request : self->Requests.All()) {
            if (request.UserId == them->Id)
                requests.push_back(request.Idx);
        }
        for (const int idx : requests)
            self->Requests.Remove(idx);
    }
}

// Without a friendship this does nothing, where EditFriendship alone would refuse the command.
void AddFriendship(Player& giver, Player& receiver) {
    for (auto [self, them] : {std::pair{&giver, &receiver}, std::pair{&receiver, &giver}}) {
        if (FindFriendship(*self, them->Id))
            EditFriendship(*self, them->Id).Exp += ExpPerGift;
    }
}

void SendSocialCounts(Call& call) {
    const std::string never = TimeText({});
    const auto received = std::ranges::count(call.Player.Requests.All(), false, &FriendRequest::Sent);
    // Called for its side effect: it removes expired mails, which MailCounts would otherwise
    // count. The list itself is not used.
    MailList(call);
    const auto [newest, mails] = MailCounts(call.Player);
    call.Reply.Set(
        "post_last_times",
        Json::Map({{"mtime", TimeText(newest)}, {"HelpTime", never}, {"FrdIvtCnt", received}, {"PostCnt", mails}}));
    const Counts& visits = call.Player.Visits;
    call.Reply.Set("user_visits", Json::Map({{"TodayCnt", visits[Visit::Today]}, {"TotalCnt", visits[Visit::Total]}}));
}

// Lists not asked for are left out rather than sent empty. A value of 5 brings the friends and the
// recommendations, but neither the requests nor the counts. The favours given go along whatever
// the bits.
void SendFriendLists(Call& call, int lists) {
    // The count of requests received marks the friend button and the tab: it goes with the requests.
    if (lists & Requests)
        SendSocialCounts(call);
    Json friends = Json::Map();
    if (lists & MyFriends)
        friends.Set("friend_infos", FriendSection(call));
    if (lists & Requests)
        friends.Set("invite_friend_infos", RequestSection(call));
    if (lists & Recommended)
        friends.Set("recom_friend_infos", RecommendedSection(call));
    friends.Set("friend_help_infos", HelpedSection(call.Player));
    call.Reply.Set("user_friends", std::move(friends));
}

} // namespace server
