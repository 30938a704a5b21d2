#include "server/quests/Progress.h"

#include "server/commands/Fleet.h"
#include "server/commands/Rewards.h"
#include "server/social/Friends.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"

#include <numeric>

namespace server {
namespace {

NAMED_ENUM(QuestKind, Building = 101, BuildingDeco = 202, MakeShip = 301, DevLevel = 401, GetDecoStar, Trade = 501,
           TradeCumulativeCnt, TradeCumulativeProceeds, FightPirate, BasicLevel = 601, FoodLevel, GroceryLevel,
           ChangeJob, Production = 701, ProductionCumulativeCnt, Invest = 801, InvestMaster, VisitCnt, MakeFriend = 901,
           GiveHelpFriend, GetHelpFriend, GiveHelpFriendBuilding, MakeFriendCnt, LBSCnt = 1001);

/// The errands of the story that are open at once; the next opens as one is done.
constexpr int OpenAtOnce = 3;
constexpr int StoryQuestsEnd = 200;
constexpr int ProductsPerBranch = 1000;
constexpr int MadeProductsEnd = 4000;
constexpr int DailyTargetLeast = 5;
constexpr int DailyTargetStep = 5;

/// The number in a request, or 0: the handler has read it already, and a watcher never refuses.
std::int64_t Number(const Call& call, std::string_view key) {
    const base::Json* value = call.Request.Params.Find(key);
    const std::int64_t* number = value ? value->IfInteger() : nullptr;
    return number ? *number : 0;
}

std::int64_t Entries(const Call& call, std::string_view key) {
    const base::Json* value = call.Request.Params.Find(key);
    return value && value->IsList() ? static_cast<std::int64_t>(value->Items().size()) : 0;
}

std::int64_t CopiesOf(const Player& player, ItemType type, int tableIdx) {
    const Records<Placed>& placed = type == ItemType::Builds ? player.Builds : player.Decos;
    std::int64_t copies = 0;
    for (const Placed& one : placed.All())
        copies += one.TableIdx == tableIdx ? 1 : 0;
    for (const StoredBuilding& stored : player.BuildStorage.All())
        copies += stored.Type == type && stored.TableIdx == tableIdx ? stored.Cnt : 0;
    return copies;
}

std::int64_t TreePoints(const Player& player, int branch) {
    std::int64_t points = 0;
    for (const Count& node : player.BuildTree.All())
        points += node.Idx / ProductsPerBranch == branch ? node.Cnt : 0;
    return points;
}

std::int64_t FriendsOfLevel(const Tables& tables, const Player& player, int level) {
    return std::ranges::count_if(player.Friends.All(), [&](const Friendship& friendship) {
        return friendship.UserId != GameAccount && FriendshipLevel(tables, friendship.Exp) >= level;
    });
}

/// What the kinds that measure the town read now; none for the kinds that count deeds.
std::optional<std::int64_t> Measure(const Tables& tables, const Player& player, QuestKind kind, int k0) {
    switch (kind) {
    case QuestKind::MakeFriendCnt:
        return FriendsOfLevel(tables, player, k0);
    case QuestKind::Building:
        return CopiesOf(player, ItemType::Builds, k0);
    case QuestKind::BuildingDeco:
        return CopiesOf(player, ItemType::Decos, k0);
    case QuestKind::DevLevel:
        return player.Goods[GoodsType::DevLevel];
    case QuestKind::BasicLevel:
    case QuestKind::FoodLevel:
    case QuestKind::GroceryLevel:
        return TreePoints(player, static_cast<int>(kind) - static_cast<int>(QuestKind::BasicLevel) + 1);
    default:
        return std::nullopt;
    }
}

void OpenDailyQuest(Call& call);

/// Follows the town that the client shows: a visit goes there, and a command that works on the own town, or looks at
/// its draw, tells that the player is home.
void ShownTownOf(Call& call) {
    const std::string& command = call.Request.Command;
    const bool lookAtOwn = command == "User/GetUserInfos" || command == "Social/GetLukHelp";
    const auto asked = static_cast<int>(Number(call, command == "User/GetUserInfos" ? "ChkUserID" : "FrdUserID"));
    if (lookAtOwn && asked != 0 && asked != call.Player.Id) {
        if (command == "User/GetUserInfos")
            call.Player.ShownTown = asked;
        return;
    }
    if (lookAtOwn || (command.starts_with("Build/") && command != "Build/GetLuckSpin"))
        call.Player.ShownTown = 0;
}

/// The table index of the friend's building that the command has helped.
int HelpedBuilding(const Call& call) {
    const Player& host = call.Store.Open(static_cast<int>(Number(call, "FrdUserID")));
    const Placed* building = host.Builds.Find(static_cast<int>(Number(call, "BdIdx")));
    return building ? building->TableIdx : 0;
}

/// One more of the deeds of that kind, for each errand of the player that counts them.
void AdvanceQuests(const Tables& tables, Player& player, QuestKind kind) {
    for (const QuestRecord& quest : std::vector(player.Quests.All().begin(), player.Quests.All().end())) {
        const Row* row = tables["Quests"].Find(quest.TableIdx);
        if (quest.State == QuestState::InProgress && row && row->As<QuestKind>("Kind") == kind &&
            quest.Cnt < row->Int("Cnt"))
            ++player.Quests.Edit(quest.Idx).Cnt;
    }
}

/// Whether the map of those near by shows anyone besides the player.
bool MetNearby(const Call& call) {
    const base::Json* around = call.Reply.Find("AroundUser");
    if (!around || !around->IsMap())
        return false;
    return std::ranges::any_of(around->Members(),
                               [&call](const auto& entry) { return entry.first != std::to_string(call.Player.Id); });
}

/// Whether the command shows another player's town: its reply holds that town's sections in place of the player's.
bool IsVisit(const Call& call) {
    return call.Request.Command == "User/GetUserInfos" && Number(call, "ChkUserID") != call.Player.Id;
}

} // namespace

QuestWatch::QuestWatch(Call& call) : visit_(IsVisit(call)) {
    // A visit's reply has no room for the player's own new day, which would be lost on the way: the day turns with
    // the next command, whose reply carries it. The client sends one as soon as its HUD opens on the town visited.
    if (visit_)
        return;
    CatchUpDay(call);
    dayTurned_ = TurnDayIfDue(call);
    OpenQuests(call);
    for (const server::Count& product : call.Player.Products.All())
        products_[product.Idx] = product.Cnt;
    for (const server::Count& goods : call.Player.Goods.All())
        goods_[goods.Idx] = goods.Cnt;
    for (const Ship& ship : call.Player.Ships.All()) {
        if (ship.Kind != TimeKind::InProgress)
            continue;
        Voyage& voyage = voyages_[ship.Idx];
        voyage.PortIdx = ship.PortIdx;
        if (const ShipCargo* cargo = call.Player.Cargo.Find(ship.Idx)) {
            for (const ShipCargo::Slot& slot : cargo->Hold)
                voyage.Cargo[slot.ItemIdx] += slot.ItemIdx != 0 ? slot.Count : 0;
        }
    }
}

std::optional<QuestWatch::Voyage> QuestWatch::SoldBy(const Call& call) const {
    // The cargo is sold at the port when the ship that is back from it is collected.
    if (call.Request.Command != "Ship/ShipTmCpt")
        return std::nullopt;
    const auto idx = static_cast<int>(Number(call, "SpIdx"));
    const auto voyage = voyages_.find(idx);
    const Ship* ship = call.Player.Ships.Find(idx);
    if (voyage == voyages_.end() || !ship || ship->Kind != TimeKind::Wait)
        return std::nullopt;
    return voyage->second;
}

void QuestWatch::Count(Call& call) const {
    ShownTownOf(call);
    // A visit serves no errand, and its reply holds the sections of the town visited, not the player's to fill in.
    if (visit_)
        return;
    Player& player = call.Player;
    const std::string& command = call.Request.Command;
    const auto rise = [](const std::map<int, std::int64_t>& before, const Counts& now, int idx) {
        const auto found = before.find(idx);
        return std::max<std::int64_t>(0, now[idx] - (found == before.end() ? 0 : found->second));
    };
    const auto allRise = [&](const std::map<int, std::int64_t>& before, const Counts& now) {
        std::int64_t total = 0;
        for (const server::Count& entry : now.All())
            total += rise(before, now, entry.Idx);
        return total;
    };
    const bool harvest = command == "Build/BuildTmCpt";
    const bool trade = command == "Ship/ShipTrade";
    const std::optional<Voyage> sale = SoldBy(call);
    const auto sold = [&sale](int port, int product) -> std::int64_t {
        if (!sale || sale->PortIdx != port)
            return 0;
        const auto found = sale->Cargo.find(product);
        return found == sale->Cargo.end() ? 0 : found->second;
    };

    for (const QuestRecord& quest : std::vector(player.Quests.All().begin(), player.Quests.All().end())) {
        if (quest.State != QuestState::InProgress)
            continue;
        const Row* row = call.Tables["Quests"].Find(quest.TableIdx);
        if (!row)
            continue;
        const auto kind = row->As<QuestKind>("Kind");
        const int k0 = row->Int("KindIdx1");
        const int target = row->Int("Cnt");
        std::int64_t now = quest.Cnt;
        if (const auto measured = Measure(call.Tables, player, kind, k0)) {
            now = *measured;
        } else {
            switch (kind) {
            case QuestKind::Production:
                now += harvest ? rise(products_, player.Products, k0) : 0;
                break;
            case QuestKind::ProductionCumulativeCnt:
                now += harvest ? allRise(products_, player.Products) : 0;
                break;
            case QuestKind::GetDecoStar:
                now += harvest ? rise(goods_, player.Goods, static_cast<int>(GoodsType::DevExp)) : 0;
                break;
            case QuestKind::ChangeJob:
                now += command == "Build/BdTreeReset" ? 1 : 0;
                break;
            case QuestKind::MakeShip:
                now += command == "Ship/ShipMake" && Number(call, "SpTbIdx") == k0 ? 1 : 0;
                break;
            case QuestKind::Trade:
                now += sold(row->Int("KindIdx2"), k0);
                break;
            case QuestKind::TradeCumulativeCnt:
                now += trade ? 1 : 0;
                break;
            case QuestKind::VisitCnt:
                now += trade && Number(call, "PtIdx") == k0 ? 1 : 0;
                break;
            case QuestKind::TradeCumulativeProceeds:
                now += rise(goods_, player.Goods, static_cast<int>(GoodsType::CumulativeProceeds));
                break;
            case QuestKind::FightPirate:
                now += command == "Ship/ShipBattleStart" ? 1 : 0;
                break;
            case QuestKind::MakeFriend:
                now += command == "Social/AllowFriend" && Number(call, "AlwFlg") == 1 ? Entries(call, "UserIDLst") : 0;
                break;
            case QuestKind::GiveHelpFriend:
                now += command == "Social/SetFriendHelp" && Number(call, "HelpFlg") == 1       ? Entries(call, "FrdLst")
                       : command == "Social/SetLukHelp" || command == "Social/SetFriendBdHelp" ? 1
                                                                                               : 0;
                break;
            case QuestKind::GetHelpFriend:
                // The help on a building counts when it is taken; a friend's luck counts when it is lent.
                now += command == "Social/GetFriendBdHelp" ? 1 : 0;
                break;
            case QuestKind::GiveHelpFriendBuilding:
                now += command == "Social/SetFriendBdHelp" && HelpedBuilding(call) == k0 ? 1 : 0;
                break;
            case QuestKind::LBSCnt:
                now += command == "Gps/GetAroundUser" && MetNearby(call) ? 1 : 0;
                break;
            default:
                break;
            }
        }
        now = std::clamp<std::int64_t>(now, 0, target);
        if (now != quest.Cnt)
            player.Quests.Edit(quest.Idx).Cnt = static_cast<int>(now);
    }

    // A specialty comes home only aboard a ship; an order is delivered by selling it at its port.
    if (const DailyQuestRecord* daily = player.DailyQuest.Find();
        daily && daily->State == QuestState::InProgress && command.starts_with("Ship/")) {
        DailyQuestRecord next = *daily;
        for (std::size_t i = 0; i < next.Items.size(); ++i) {
            const std::int64_t done = daily->Kind == DailyQuestKind::ImportSpecialProduct
                                          ? rise(products_, player.Products, next.Items[i])
                                          : sold(daily->Port, next.Items[i]);
            next.Cnt[i] = static_cast<int>(std::min<std::int64_t>(next.Target[i], next.Cnt[i] + done));
        }
        if (next.Cnt != daily->Cnt)
            player.DailyQuest.Edit() = next;
    }

    // A handler that sent the whole of a section did so before these counts: the reply must carry them.
    for (const Section* section :
         std::initializer_list<const Section*>{&player.Quests, &player.DailyQuest.AsSection()}) {
        if (section->HasChanges() && call.Reply.Has(section->Name))
            call.Send(*section);
    }
    // The whole of a player includes the lucky draw, and so does the first reply of a day; a reply that tells of a
    // friend's draw keeps to that. While a friend's town is shown, the client takes a draw's slots and marker for that
    // town's: the reply tells of the friend's draw, and the own marker waits until the player is home.
    const bool away = player.ShownTown != 0;
    if (dayTurned_ || command == "User/GetUserInfos" || (!away && player.OwnMarkerDue)) {
        if (dayTurned_ || command == "User/GetUserInfos")
            LendResidentsLuck(call);
        const bool friendsDraw = call.Reply.Has("friend_infos");
        SendLuck(call, !friendsDraw && !away);
        if (away && !friendsDraw) {
            Call hostCall{call, call.Store.Open(player.ShownTown)};
            TurnDayIfDue(hostCall);
            SendFriendInfos(call, hostCall.Player);
        } else if (!friendsDraw)
            SendFriendInfos(call, player);
        player.OwnMarkerDue = away || (player.OwnMarkerDue && friendsDraw);
    }
}

void OpenQuests(Call& call) {
    Player& player = call.Player;
    int open = 0;
    int last = 0;
    for (const QuestRecord& quest : player.Quests.All()) {
        open += quest.State == QuestState::InProgress ? 1 : 0;
        if (quest.Idx < StoryQuestsEnd)
            last = std::max(last, quest.Idx);
    }
    for (const Row& row : call.Tables["Quests"].Rows) {
        const int idx = row.Int("TableIdx");
        if (open >= OpenAtOnce)
            break;
        if (idx <= last || player.Quests.Find(idx))
            continue;
        QuestRecord& quest = player.Quests.Put(idx);
        quest.TableIdx = idx;
        quest.State = QuestState::InProgress;
        quest.Cnt = static_cast<int>(std::clamp<std::int64_t>(
            Measure(call.Tables, player, row.As<QuestKind>("Kind"), row.Int("KindIdx1")).value_or(0), 0,
            row.Int("Cnt")));
        ++open;
    }
}

bool TurnDayIfDue(Call& call) {
    const DayRecord* days = call.Player.Days.Find();
    if (days && days->Day >= call.Now.Date())
        return false;
    TurnDay(call);
    return true;
}

void TurnDay(Call& call) {
    Player& player = call.Player;
    const base::DateTime today = call.Now.Date();
    DayRecord& days = player.Days.Edit();
    days.Day = today;
    days.Began = call.Now;
    days.FreeDrawUsed = false;
    std::vector<int> slots;
    for (const LuckHelp& help : player.LuckHelps.All())
        slots.push_back(help.Idx);
    for (const int slot : slots)
        player.LuckHelps.Remove(slot);
    std::vector<int> given;
    for (const HelpGiven& friendHelped : player.LuckGiven.All())
        given.push_back(friendHelped.Idx);
    for (const int friendId : given)
        player.LuckGiven.Remove(friendId);

    // The week goes on from a day whose reward was taken, and begins again after its last day.
    AttendRecord& attend = player.Attendance.Edit();
    if (attend.Taken) {
        ++attend.Day;
        if (call.Tables["Attend_Rewards"].Where({{"Idx", attend.List}, {"Day", attend.Day}}).empty()) {
            const int nextList = attend.List + 1;
            attend.List = call.Tables["Attend_Rewards"].Where({{"Idx", nextList}}).empty() ? attend.List : nextList;
            attend.Day = 1;
        }
    }
    attend.Taken = false;
    attend.CheckTime = call.Now;

    for (const Row& event : call.Tables["EvAttendTable"].Rows) {
        const int idx = event.Int("Idx");
        if (call.Now < event.Time("StartTime") || event.Time("EndTime") < call.Now)
            continue;
        const auto days = static_cast<int>(call.Tables["EvAttendRwdTable"].Where({{"Idx", idx}}).size());
        const EventAttendRecord* known = player.EventAttends.Find(idx);
        // An event whose last day is taken is over for the player.
        if (known && known->Day >= days && (known->Bits & 1) != 0)
            continue;
        EventAttendRecord& record = player.EventAttends.Put(idx);
        if (known && (known->Bits & 1) != 0)
            record.Day = std::min(days, record.Day + 1);
        record.Bits = 0;
        record.CheckTime = call.Now;
    }
    OpenDailyQuest(call);
}

namespace {

void OpenDailyQuest(Call& call) {
    Player& player = call.Player;
    const Table& rewards = call.Tables["Daily_Quest_Reward"];
    int level = static_cast<int>(std::max<std::int64_t>(1, player.Goods[GoodsType::DevLevel]));
    while (level > 1 && rewards.Where({{"OpenDevLevel", level}}).empty())
        --level;

    std::vector<const Row*> ports;
    for (const Row& port : call.Tables["Ports"].Rows) {
        if (port.Int("Idx") > 1 && port.Int("OpenDevLevel") <= level)
            ports.push_back(&port);
    }
    if (ports.empty())
        return;
    std::vector<int> made;
    for (const Row& item : call.Tables["Items"].Rows) {
        const int idx = item.Int("Idx");
        if (idx < MadeProductsEnd && idx % ProductsPerBranch >= 100 && idx % ProductsPerBranch < 200 &&
            item.Int("NeedBuildTreeIdx") == 0)
            made.push_back(idx);
    }
    std::vector<int> specialties;
    for (const Row* port : ports) {
        const int specialty = port->Int("SpecialtiesIdx");
        if (specialty > 0 && std::ranges::find(specialties, specialty) == specialties.end())
            specialties.push_back(specialty);
    }

    DailyQuestRecord& daily = player.DailyQuest.Edit();
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(call.Random); };
    daily.Kind =
        specialties.size() >= 2 && pick(2) == 1 ? DailyQuestKind::ImportSpecialProduct : DailyQuestKind::Delivery;
    daily.DevLevel = level;
    daily.Code = 1;
    daily.State = QuestState::InProgress;
    daily.SetTime = call.Now;
    daily.Cnt = {};
    const std::vector<int>& pool = daily.Kind == DailyQuestKind::Delivery ? made : specialties;
    const int first = pick(static_cast<int>(pool.size()));
    const int second = (first + 1 + pick(std::max<int>(1, static_cast<int>(pool.size()) - 1))) % std::ssize(pool);
    daily.Items = {pool.at(first), pool.at(second)};
    daily.Port = daily.Kind == DailyQuestKind::Delivery ? ports.at(pick(std::ssize(ports)))->Int("Idx") : 0;
    for (int& target : daily.Target)
        target = DailyTargetLeast + DailyTargetStep * pick(level + 1);
}

} // namespace

void GrantReward(Call& call, ItemType type, int idx, std::int64_t count, int shipLukIdx) {
    if (type == ItemType::Builds || type == ItemType::Decos) {
        // A gift goes to the building storage, whatever it holds already.
        const StoredBuilding* known = nullptr;
        for (const StoredBuilding& stored : call.Player.BuildStorage.All()) {
            if (stored.Type == type && stored.TableIdx == idx)
                known = &stored;
        }
        StoredBuilding& stored = known ? call.Player.BuildStorage.Edit(known->Idx)
                                       : call.Player.BuildStorage.Add(std::numeric_limits<int>::max());
        stored.Type = type;
        stored.TableIdx = idx;
        stored.Cnt += static_cast<int>(count);
        return;
    }
    if (type == ItemType::Ships) {
        for (std::int64_t ship = 0; ship < count; ++ship)
            GiveShip(call, idx, LuckOdds(call.Tables, shipLukIdx));
        return;
    }
    Grant(call, type, idx, count);
}

bool LuckSlotsFull(const Player& owner) {
    return std::ranges::distance(owner.LuckHelps.All()) >= LuckSlots;
}

void LendLuck(Call& helperCall, Player& owner, int slot) {
    Player& helper = helperCall.Player;
    Require(owner.Id != helper.Id, Code::NotAllowed, "own draw");
    Require(!helper.LuckGiven.Find(owner.Id), Code::LuckHelpedToday);
    Require(std::ranges::distance(helper.LuckGiven.All()) < helperCall.Tables.Const(ConstValueKind::FriendLukHelpCnt),
            Code::LimitReached, "helps today");
    // The owner's slots of an earlier day are empty by now, although the owner has not played today.
    Call ownerCall{helperCall, owner};
    TurnDayIfDue(ownerCall);
    Require(!owner.LuckHelps.Find(slot), Code::PlaceTaken);
    const Profile& profile = *helper.Profile.operator->();
    LuckHelp& help = owner.LuckHelps.Put(slot);
    help.UserId = helper.Id;
    help.Nickname = profile.Nickname;
    help.Level = static_cast<int>(helper.Goods[GoodsType::UserLevel]);
    help.IconIdx = profile.IconIdx;
    helper.LuckGiven.Put(owner.Id);
    helper.Goods.Add(GoodsType::LuckyCoin, helperCall.Tables.Const(ConstValueKind::FriendLukHelpCoinCnt));
    AdvanceQuests(helperCall.Tables, owner, QuestKind::GetHelpFriend);
}

base::Json LuckSlotsOf(const Player& owner) {
    base::Json slots = base::Json::Map();
    for (const LuckHelp& help : owner.LuckHelps.All())
        slots.Set(std::to_string(help.Idx), base::Json::Map({{"LukLoc", help.Idx},
                                                             {"UserID", help.UserId},
                                                             {"NkNm", help.Nickname},
                                                             {"UserLv", help.Level},
                                                             {"IconIdx", help.IconIdx}}));
    return slots;
}

/// What the marker over a lucky draw tells: at home, that the free draw waits; in a friend's town, that it cannot be
/// helped any more.
static int LuckFlag(const Player& owner, const Player& viewer) {
    if (owner.Id == viewer.Id) {
        const DayRecord* days = owner.Days.Find();
        return LuckSlotsFull(owner) && !(days && days->FreeDrawUsed) ? 1 : 0;
    }
    return LuckSlotsFull(owner) || viewer.LuckGiven.Find(owner.Id) ? 1 : 0;
}

void SendFriendInfos(Call& call, const Player& owner) {
    base::Json infos = base::Json::Map({{"user_luk_get", LuckFlag(owner, call.Player)}});
    if (owner.Id != call.Player.Id)
        infos.Set("user_luk_helps", LuckSlotsOf(owner));
    call.Reply.Set("friend_infos", std::move(infos));
}

void SendLuck(Call& call, bool withSlots) {
    const Player& player = call.Player;
    base::Json helped = base::Json::List();
    for (const HelpGiven& given : player.LuckGiven.All())
        helped.Append(given.Idx);
    const DayRecord* days = player.Days.Find();
    base::Json& friends = call.Reply.Edit("user_friends");
    if (withSlots)
        friends.Set("user_luk_helps", LuckSlotsOf(player));
    friends.Set("user_luk_get", days && days->FreeDrawUsed ? 1 : 0);
    friends.Edit("friend_help_infos").Set("2", std::move(helped));
}

} // namespace server
