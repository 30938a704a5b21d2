#include "server/social/Residents.h"

#include "server/commands/Nickname.h"
#include "server/quests/Progress.h"
#include "server/social/Friends.h"
#include "server/social/Mailbox.h"
#include "server/state/Store.h"
#include "server/town/Levels.h"
#include "server/town/Placement.h"
#include "server/town/Town.h"

#include <algorithm>

namespace server {
namespace {

/// Who lives here. Names are short and plain in the Latin script, so that they read alike in every language and can
/// be typed into a search or a whisper anywhere.
struct Neighbour {
    int Id;
    std::string_view Nickname;
    int IconIdx;
    int Level;
};

constexpr Neighbour Neighbours[] = {
    {GameAccount, "Tessara", 10, 30},
    {2, "Mira", 1, 6},
    {3, "Sora", 4, 9},
    {4, "Niko", 8, 4},
    {5, "Lena", 7, 12},
    {6, "Rio", 6, 7},
    {7, "Hana", 9, 15},
    {8, "Kai", 2, 5},
    {9, "Emi", 1, 11},
    {10, "Toma", 5, 8},
    {11, "Yuna", 4, 18},
    {12, "Leo", 8, 10},
    {13, "Nami", 7, 14},
};

/// What a neighbour sends a new friend.
constexpr std::int64_t WelcomeGold = 200;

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
    Earn(call, goods, std::max<std::int64_t>(wanted - call.Player.Goods[goods], 0));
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

} // namespace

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
            SendMail(call, player, neighbour, Passage::FromFriend, {{ItemType::UserGoods, 2, WelcomeGold}});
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
