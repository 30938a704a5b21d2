#include "server/social/Rankings.h"

#include "server/commands/Rewards.h"
#include "server/social/Friends.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"

#include <algorithm>

namespace server {
namespace {

using base::Json;

constexpr int MostRanked = 500;
constexpr int FirstRank = 1;
/// The place below which a league rank goes down when the table names none, as the ranking screen shows it.
constexpr int LastPlaceKept = 100;

struct Entry {
    int UserId = 0;
    std::int64_t Income = 0;
};

/// A neighbour's income of a cycle, so far: steady through the cycle, and larger for the better towns, by a share
/// that each cycle deals afresh.
std::int64_t NeighbourIncome(const Player& neighbour, std::int64_t cycle, double share) {
    const std::int64_t level = neighbour.Goods[GoodsType::UserLevel];
    const auto luck = static_cast<std::uint32_t>((neighbour.Id * 2654435761U) ^ (cycle * 40503U)) % 1000;
    const double full = 1500.0 * static_cast<double>(level * level) * (0.6 + luck / 1000.0);
    return static_cast<std::int64_t>(full * std::clamp(share, 0.0, 1.0));
}

/// The week's income of anyone at that time. A player's counts only in the cycle in which it was earned.
std::int64_t WeekIncome(const Call& call, const Player& player, base::DateTime time) {
    const LeagueCycle cycle = CycleAt(call.Tables, time);
    if (IsResident(player.Id)) {
        const double share = (time - cycle.Start).TotalSeconds() / (cycle.End - cycle.Start).TotalSeconds();
        return NeighbourIncome(player, cycle.Number, share);
    }
    const Standing* standing = player.Standing.Find();
    if (!standing)
        return 0;
    if (standing->Cycle == cycle.Number)
        return standing->WeekIncome;
    return standing->Cycle == cycle.Number + 1 ? standing->LastWeekIncome : 0;
}

/// The rank that anyone sailed in at that time: the one before the last settling for those settled since.
int RankAt(const Call& call, const Player& player, base::DateTime time) {
    const Standing* standing = player.Standing.Find();
    if (standing && standing->LastRank > 0 && standing->Cycle > CycleAt(call.Tables, time).Number)
        return standing->LastRank;
    return player.Profile->PeerageIdx;
}

std::int64_t TotalIncome(const Call& call, const Player& player) {
    std::int64_t total = player.Goods[GoodsType::CumulativeProceeds];
    if (IsResident(player.Id))
        total += WeekIncome(call, player, call.Now);
    return total;
}

/// Everyone who may be ranked: the players and the neighbours, but not the game's own account. The player asking is
/// always among them, however many came later.
std::vector<int> Ranked(Call& call) {
    std::vector<int> ids;
    for (const int userId : call.Store.Accounts.Named(MostRanked)) {
        if (userId != GameAccount)
            ids.push_back(userId);
    }
    if (call.Player.Id != GameAccount && std::ranges::find(ids, call.Player.Id) == ids.end())
        ids.push_back(call.Player.Id);
    return ids;
}

/// Highest first; equal incomes share a place, and the next place is counted on from them.
std::vector<Entry> Sorted(std::vector<Entry> entries) {
    std::ranges::stable_sort(entries, std::greater{}, &Entry::Income);
    return entries;
}

int PlaceOf(const std::vector<Entry>& sorted, int userId) {
    const auto found = std::ranges::find(sorted, userId, &Entry::UserId);
    if (found == sorted.end())
        return 0;
    return 1 +
           static_cast<int>(std::ranges::count_if(sorted, [&](const Entry& e) { return e.Income > found->Income; }));
}

Json EntryOf(Call& call, const Entry& entry) {
    Json record = ProfileOf(call.Store.Open(entry.UserId));
    record.Set("income", entry.Income);
    return record;
}

const Row* RankRow(const Tables& tables, int rank) {
    return tables["Ranks"].Find(rank);
}

bool IsLeagueRank(const Tables& tables, int rank) {
    const Row* row = RankRow(tables, rank);
    return row && row->Int("NeedProceeds") == 0;
}

Standing& EditStanding(Call& call) {
    Standing& standing = call.Player.Standing.Edit();
    const int rank = std::max(call.Player.Profile->PeerageIdx, FirstRank);
    if (call.Player.Profile->PeerageIdx != rank)
        call.Player.Profile.Edit().PeerageIdx = rank;
    standing.TopRank = std::max(standing.TopRank, rank);
    return standing;
}

void SetRank(Call& call, int rank) {
    call.Player.Profile.Edit().PeerageIdx = rank;
    Standing& standing = EditStanding(call);
    standing.TopRank = std::max(standing.TopRank, rank);
}

/// The ranks that income opens, one after another, as far as the total reaches.
void RiseByIncome(Call& call) {
    int rank = EditStanding(call).TopRank >= FirstRank ? call.Player.Profile->PeerageIdx : FirstRank;
    for (const Row* row = RankRow(call.Tables, rank);
         row && row->Int("NeedProceeds") > 0 &&
         call.Player.Goods[GoodsType::CumulativeProceeds] >= row->Int("NeedProceeds");
         row = RankRow(call.Tables, rank))
        SetRank(call, ++rank);
}

/// The player's group on the player's league rank, the player among them. A group holds at most the member count of
/// the league's time row: the rank's players, in the order they joined the game, are dealt in turn into as few groups
/// as hold them all.
std::vector<Entry> League(Call& call, base::DateTime time) {
    const int rank = call.Player.Profile->PeerageIdx;
    std::vector<int> onRank;
    for (const int userId : Ranked(call)) {
        if (userId == call.Player.Id || RankAt(call, call.Store.Open(userId), time) == rank)
            onRank.push_back(userId);
    }
    std::ranges::sort(onRank);
    const auto most = static_cast<std::size_t>(std::max(1, call.Tables["Rank_Tiems"].Rows.at(0).Int("RankMemberCnt")));
    const std::size_t groups = std::max<std::size_t>(1, (onRank.size() + most - 1) / most);
    const auto mine = static_cast<std::size_t>(std::ranges::find(onRank, call.Player.Id) - onRank.begin());
    std::vector<Entry> members;
    for (std::size_t i = mine % groups; i < onRank.size(); i += groups)
        members.push_back({onRank[i], WeekIncome(call, call.Store.Open(onRank[i]), time)});
    return Sorted(std::move(members));
}

/// Up when the player finished within the places that the next rank takes, down when below those that it names as
/// kept (all a full league, when it names none), as the ranking screen draws the lines. The highest rank has no next
/// row and keeps a full league.
void SettleLeague(Call& call, base::DateTime lastMoment) {
    const int rank = call.Player.Profile->PeerageIdx;
    if (!IsLeagueRank(call.Tables, rank))
        return;
    const int place = PlaceOf(League(call, lastMoment), call.Player.Id);
    const Row* next = RankRow(call.Tables, rank + 1);
    const int kept = next && next->Int("DownRank") > 0 ? next->Int("DownRank") : LastPlaceKept;
    if (next && place > 0 && place <= next->Int("UpRank"))
        SetRank(call, rank + 1);
    else if (place > kept && IsLeagueRank(call.Tables, rank - 1))
        SetRank(call, rank - 1);
}

} // namespace

LeagueCycle CycleAt(const Tables& tables, base::DateTime time) {
    const Row& row = tables["Rank_Tiems"].Rows.at(0);
    const base::DateTime start = row.Time("RankStartTime");
    const auto length = base::TimeSpan::FromMinutes(std::max(1, row.Int("RankCycleMin")));
    const auto seconds = static_cast<std::int64_t>(length.TotalSeconds());
    const auto elapsed = static_cast<std::int64_t>((time - start).TotalSeconds());
    const std::int64_t number = elapsed >= 0 ? elapsed / seconds : -1 - (-elapsed - 1) / seconds;
    const base::DateTime from = start.AddSeconds(static_cast<double>(number * seconds));
    return {number, from, from + length};
}

void CatchUpLeague(Call& call) {
    const LeagueCycle now = CycleAt(call.Tables, call.Now);
    Standing& standing = EditStanding(call);
    if (standing.Cycle == now.Number)
        return;
    const int sailed = call.Player.Profile->PeerageIdx;
    const std::int64_t lastIncome = standing.Cycle == now.Number - 1 ? standing.WeekIncome : 0;
    if (standing.Cycle < now.Number) {
        const LeagueCycle last = CycleAt(call.Tables, CycleAt(call.Tables, call.Now).Start.AddSeconds(-1));
        SettleLeague(call, std::min(last.End, call.Now).AddSeconds(-1));
    }
    Standing& fresh = call.Player.Standing.Edit();
    fresh.Cycle = now.Number;
    fresh.WeekIncome = 0;
    fresh.LastWeekIncome = lastIncome;
    fresh.LastRank = sailed;
}

void AddProceeds(Call& call, std::int64_t income) {
    CatchUpLeague(call);
    call.Player.Standing.Edit().WeekIncome += income;
    call.Player.Goods.Add(GoodsType::CumulativeProceeds, income);
    RiseByIncome(call);
}

void SendRankInfos(Call& call) {
    const Standing& standing = EditStanding(call);
    call.Reply.Set("user_rank_infos",
                   Json::Map({{"TopRkIdx", standing.TopRank}, {"RwdRkIdx", standing.RewardRank}, {"QltRkIdx", 0}}));
}

Json TradeRanking(Call& call, bool weekly, int first, int last) {
    CatchUpLeague(call);
    std::vector<Entry> entries;
    for (const int userId : Ranked(call)) {
        const Player& player = call.Store.Open(userId);
        entries.push_back({userId, weekly ? WeekIncome(call, player, call.Now) : TotalIncome(call, player)});
    }
    entries = Sorted(std::move(entries));
    Json list = Json::List();
    for (int place = std::max(first, 1); place <= std::min<int>(last, std::ssize(entries)); ++place)
        list.Append(EntryOf(call, entries[place - 1]));
    const auto mine = std::ranges::find(entries, call.Player.Id, &Entry::UserId);
    const std::int64_t income = mine == entries.end() ? 0 : mine->Income;
    return Json::Map(
        {{"trade_rank_list", std::move(list)},
         {"trade_user_rank", Json::Map({{"rank", PlaceOf(entries, call.Player.Id)}, {"income", income}})}});
}

Json LeagueMembers(Call& call) {
    CatchUpLeague(call);
    Json members = Json::Map();
    for (const Entry& entry : League(call, call.Now))
        members.Set(std::to_string(entry.UserId), EntryOf(call, entry));
    return members;
}

void PayAchievement(Call& call, int rank) {
    Standing& standing = EditStanding(call);
    Require(rank == standing.RewardRank + 1 && rank <= standing.TopRank, Code::NotAllowed, "RkIdx");
    const auto rewards = call.Tables["Rank_Achieve_Rwds"].Where({{"RankIdx", rank}});
    Require(!rewards.empty(), Code::NotFound, "RkIdx");
    for (const Row* reward : rewards)
        Grant(call, *reward);
    standing.RewardRank = rank;
}

} // namespace server
