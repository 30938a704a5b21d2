#include "server/social/Residents.h"

#include "server/commands/Nickname.h"
#include "server/quests/Progress.h"
#include "server/social/Friends.h"
#include "server/social/Mailbox.h"
#include "server/state/Store.h"
#include "server/town/Levels.h"
#include "server/town/Placement.h"
#include "server/town/Timers.h"
#include "server/town/Town.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

/// Who lives here. Names are short and plain in the Latin script, so that they read alike in every language and can
/// be typed into a search or a whisper anywhere.
struct Neighbour {
    int Id;
    std::string_view Nickname;
    int IconIdx;
    int Level;
    server::Home Home;
};

constexpr Neighbour Neighbours[] = {
    {GameAccount, "Tessara", 10, 30, {42.6403f, 18.1083f}}, // Dubrovnik
    {2, "Mira", 1, 6, {43.5081f, 16.4402f}},                // Split
    {3, "Sora", 4, 9, {35.4437f, 139.6380f}},               // Yokohama
    {4, "Niko", 8, 4, {37.9420f, 23.6465f}},                // Piraeus
    {5, "Lena", 7, 12, {53.5461f, 9.9661f}},                // Hamburg
    {6, "Rio", 6, 7, {35.8989f, 14.5146f}},                 // Valletta
    {7, "Hana", 9, 15, {35.1028f, 129.0403f}},              // Busan
    {8, "Kai", 2, 5, {32.7503f, 129.8779f}},                // Nagasaki
    {9, "Emi", 1, 11, {60.3943f, 5.3259f}},                 // Bergen
    {10, "Toma", 5, 8, {44.4056f, 8.9463f}},                // Genoa
    {11, "Yuna", 4, 18, {37.4563f, 126.7052f}},             // Incheon
    {12, "Leo", 8, 10, {43.2965f, 5.3698f}},                // Marseille
    {13, "Nami", 7, 14, {41.7687f, 140.7288f}},             // Hakodate
};

/// A guild that a resident leads, so that the guild list is never empty. Names read alike in every language.
struct ResidentGuild {
    int MasterId;
    std::string_view Name;
    std::string_view Introduction;
    int JoinRule;
    int Mark;
    int MarkColour;
    std::initializer_list<int> Members;
};

const ResidentGuild ResidentGuilds[] = {
    {GameAccount, "Coral Traders", "Merchants of the lagoon. Everyone is welcome!", 0, 3, 2, {2, 6}},
    {7, "Lantern Fleet", "We sail at dusk and trade at dawn.", 1, 7, 1, {3, 8, 13}},
    {11, "Salt Road", "Long voyages, fair prices.", 0, 10, 3, {5, 9}},
};

/// What a neighbour sends a new friend.
constexpr std::int64_t NewFriendGold = 200;

/// How long a neighbour takes to answer a friend request or to return a gift.
const auto AnswerDelay = base::TimeSpan::FromMinutes(2);

/// The name, or the first free one made from it by a number, should a player have taken it before the neighbour came.
void TakeFreeName(Call& call, std::string_view name) {
    Accounts& accounts = call.Store.Accounts;
    std::string nickname(name);
    for (int n = 2; accounts.FindByNickname(FoldNickname(nickname)).value_or(call.Player.Id) != call.Player.Id; ++n)
        nickname = std::string(name) + std::to_string(n);
    accounts.SetNickname(call.Player.Id, FoldNickname(nickname));
    call.Player.Profile.Edit().Nickname = nickname;
}

/// The largest first land that the town rank opens.
void WidenLand(Call& call) {
    const std::int64_t rank = call.Player.Goods[GoodsType::DevLevel];
    for (const Row* row : call.Tables["Grounds"].Where({{"LandKind", LandKind::Tessara}})) {
        if (row->Int("OpenDevLevel") <= rank && row->Int("Size") > call.Player.Lands[LandKind::Tessara])
            call.Player.Lands.Set(LandKind::Tessara, row->Int("Size"));
    }
}

/// Puts the row down at the first place where it fits. False when there is none.
bool PutDown(Call& call, ItemType type, const Row& row) {
    const auto spot = FindRoom(call, LandKind::Tessara, row.Int("Size"));
    if (spot)
        Place(call, type, row.Int("Idx"), LandKind::Tessara, *spot);
    return spot.has_value();
}

/// Earns the experience or the stars that reach a third of the way through that level.
void RiseTo(Call& call, std::string_view table, GoodsType goods, int level) {
    const Row* below = call.Tables[table].Find(level - 1);
    const Row* at = call.Tables[table].Find(level);
    const std::int64_t from = below ? below->Int("NeedExp") : 0;
    const std::int64_t to = at ? at->Int("NeedExp") : from;
    const std::int64_t wanted = from + (to - from) / 3;
    EarnAtOnce(call, goods, std::max<std::int64_t>(wanted - call.Player.Goods[goods], 0));
}

/// A town as a player of that level might have made it: the first workshops of each trade, then decorations.
void GrowTown(Call& call, const Neighbour& neighbour) {
    RiseTo(call, "User_Levels", GoodsType::UserExp, neighbour.Level);
    RiseTo(call, "Dev_Levels", GoodsType::DevExp, std::max(1, neighbour.Level / 2));
    WidenLand(call);
    const int workshopsPerTrade = 1 + neighbour.Level / 5;
    for (const int trade : {1, 2, 3}) {
        int placed = 0;
        for (const Row& row : call.Tables["Builds"].Rows) {
            if (row.Int("Idx") / 1000 == trade && placed < workshopsPerTrade && PutDown(call, ItemType::Builds, row))
                ++placed;
        }
    }
    int decorations = neighbour.Level;
    for (const Row& row : call.Tables["Decos"].Rows) {
        if (decorations > 0 && row.Int("UnlockLevel") <= neighbour.Level && row.Int("DecoKind") == 1 &&
            PutDown(call, ItemType::Decos, row))
            --decorations;
    }
    CheckLayout(call, LandKind::Tessara);
}

void Found(Call& call, const Neighbour& neighbour) {
    TakeFreeName(call, neighbour.Nickname);
    Profile& profile = call.Player.Profile.Edit();
    profile.IconIdx = neighbour.IconIdx;
    profile.LastLogin = call.Now;
    for (const Row& goods : call.Tables["Start_Goods"].Rows)
        call.Player.Goods.Set(goods.Int("Goods"), goods.Int("Count"));
    FoundTown(call);
    GrowTown(call, neighbour);
    // Ranks by what a town of that level would have earned; the best of them sail in the league.
    constexpr int LevelsPerRank = 4;
    profile.PeerageIdx = std::min(1 + neighbour.Level / LevelsPerRank, 6);
    const std::int64_t earned = std::int64_t{neighbour.Level} * neighbour.Level * neighbour.Level * 300;
    call.Player.Goods.Set(GoodsType::CumulativeProceeds, earned);
}

void FoundGuild(Store& store, const ResidentGuild& resident, base::DateTime now) {
    Guild guild{.Name = std::string(resident.Name),
                .Introduction = std::string(resident.Introduction),
                .MasterId = resident.MasterId,
                .JoinRule = resident.JoinRule,
                .Mark = resident.Mark,
                .MarkColour = resident.MarkColour,
                .Members = 1 + static_cast<int>(resident.Members.size()),
                .Founded = now};
    const int guildId = store.Guilds.Found(guild, FoldNickname(resident.Name));
    std::vector<int> members{resident.MasterId};
    members.insert(members.end(), resident.Members);
    for (const int member : members)
        store.Open(member).Guild.Edit() = {.Idx = 1, .GuildId = guildId, .Since = now};
}

} // namespace

std::optional<Home> HomeOf(int userId) {
    for (const Neighbour& neighbour : Neighbours) {
        if (neighbour.Id == userId)
            return neighbour.Home;
    }
    return std::nullopt;
}

bool IsResident(int userId) {
    return std::ranges::any_of(Neighbours, [userId](const Neighbour& neighbour) { return neighbour.Id == userId; });
}

std::vector<int> Residents() {
    std::vector<int> ids;
    for (const Neighbour& neighbour : Neighbours)
        ids.push_back(neighbour.Id);
    return ids;
}

void SettleResidents(Store& store, const std::function<void(int, const std::function<void(Call&)>&)>& runAs) {
    for (const Neighbour& neighbour : Neighbours) {
        if (store.Accounts.Exists(neighbour.Id))
            continue;
        // One step, so that a server stopped midway never leaves an account without its town.
        store.Transact([&] {
            store.Accounts.Settle(neighbour.Id);
            runAs(neighbour.Id, [&neighbour](Call& call) { Found(call, neighbour); });
        });
    }
    for (const ResidentGuild& guild : ResidentGuilds) {
        if (store.Guilds.FindByName(FoldNickname(guild.Name)))
            continue;
        runAs(guild.MasterId, [&guild](Call& call) { FoundGuild(call.Store, guild, call.Now); });
    }
}

void HelpRun(const Call& call, Placed& building, int helperId) {
    const base::TimeSpan cut{(building.Timer.End - call.Now).Ms / 2};
    building.Timer.Start = building.Timer.Start - cut;
    building.Timer.End = building.Timer.End - cut;
    building.HelperUserId = helperId;
}

void KeepAtWork(const Call& call, Player& resident) {
    if (!IsResident(resident.Id))
        return;
    for (const Placed& building : resident.Builds.All()) {
        if (building.HelperUserId > 0 || (IsRunning(building) && building.Timer.End > call.Now))
            continue;
        const Row* row = call.Tables["Builds"].Find(building.TableIdx);
        if (!row)
            continue;
        Placed& working = resident.Builds.Edit(building.Idx);
        working.Timer = {TimeKind::InProgress, call.Now,
                         call.Now + base::TimeSpan::FromMinutes(std::max(row->Real("ProductTime"), 1.0))};
    }
}

void CatchUpResidents(Call& call) {
    Player& player = call.Player;
    std::vector<FriendRequest> answered;
    for (const FriendRequest& request : player.Requests.All()) {
        if (request.Sent && IsResident(request.UserId) && request.Time + AnswerDelay <= call.Now)
            answered.push_back(request);
    }
    for (const FriendRequest& request : answered) {
        Player& neighbour = call.Store.Open(request.UserId);
        Forget(player, neighbour);
        if (player.Friends.All().size() < static_cast<std::size_t>(call.Tables.Const(ConstValueKind::FriendCntMax))) {
            Befriend(call, player, neighbour);
            SendMail(call, player, neighbour, Passage::FromFriend,
                     {{ItemType::UserGoods, static_cast<int>(GoodsType::Gold), NewFriendGold}});
        }
    }
    // A neighbour who is a friend helps one building that has been at work for a while, one at a time.
    std::set<int> helping;
    for (const Placed& building : player.Builds.All())
        helping.insert(building.HelperUserId);
    for (const Friendship& friendship : player.Friends.All()) {
        if (friendship.UserId == GameAccount || !IsResident(friendship.UserId) || helping.contains(friendship.UserId))
            continue;
        for (const Placed& building : player.Builds.All()) {
            if (building.HelperUserId == 0 && IsRunning(building) && building.Timer.Start + AnswerDelay <= call.Now &&
                building.Timer.End > call.Now) {
                HelpRun(call, player.Builds.Edit(building.Idx), friendship.UserId);
                helping.insert(building.HelperUserId);
                break;
            }
        }
    }
    // A gift to a neighbour comes back as friendship on both sides.
    std::vector<int> givers;
    for (const Favour& favour : player.Favours.All()) {
        if (favour.Gift && !favour.GiftReturned && favour.Idx != GameAccount && IsResident(favour.Idx) &&
            favour.GiftTime + AnswerDelay <= call.Now)
            givers.push_back(favour.Idx);
    }
    for (const int giver : givers) {
        player.Favours.Put(giver).GiftReturned = true;
        if (FindFriendship(player, giver)) {
            Player& neighbour = call.Store.Open(giver);
            AddFriendship(neighbour, player);
            SendMail(call, player, neighbour, Passage::FromFriend, {{ItemType::UserGoods, 12, 1}});
        }
    }
}

void LendResidentsLuck(Call& call) {
    Player& player = call.Player;
    const DayRecord* day = player.Days.Find();
    if (!day)
        return;
    std::vector<int> neighbours;
    for (const Friendship& friendship : player.Friends.All()) {
        if (friendship.UserId != GameAccount && IsResident(friendship.UserId))
            neighbours.push_back(friendship.UserId);
    }
    const auto lent = [&player](int userId) {
        return std::ranges::any_of(player.LuckHelps.All(),
                                   [userId](const LuckHelp& help) { return help.UserId == userId; });
    };
    base::DateTime due = day->Began;
    for (const int userId : neighbours) {
        due = due + AnswerDelay;
        if (due > call.Now || LuckSlotsFull(player))
            return;
        if (lent(userId))
            continue;
        int slot = 1;
        while (player.LuckHelps.Find(slot))
            ++slot;
        Call neighbourCall{call, call.Store.Open(userId)};
        TurnDayIfDue(neighbourCall);
        // A neighbour who has lent all the luck of the day to others has none left for the player.
        const Player& neighbour = neighbourCall.Player;
        if (!neighbour.LuckGiven.Find(player.Id) &&
            std::ranges::distance(neighbour.LuckGiven.All()) < call.Tables.Const(ConstValueKind::FriendLukHelpCnt))
            LendLuck(neighbourCall, player, slot);
    }
}

} // namespace server
