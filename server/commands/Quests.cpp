// The town's errands, attendance, the lucky draw and the level rewards. Progress is counted for every command by the
// dispatch (server/quests).
#include "server/commands/Rewards.h"
#include "server/frame/Commands.h"
#include "server/quests/Progress.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"

#include <numeric>

namespace server {
namespace {

NAMED_ENUM(DrawKind, Coins = 1, Free, Ad);

constexpr int DailyQuest = 0;
// Rungs run from 1 to 32, and each one owns a bit of the claimed mask in SetUserLvReward.
constexpr int LastRung = 32;

/// The rows' rewards; a table whose ships come with a luck index names its column.
void GrantRows(Call& call, const std::vector<const Row*>& rows, std::string_view lukColumn = {}) {
    // Without a luck column every reward goes out with luck index 0.
    for (const Row* row : rows)
        GrantReward(call, row->As<ItemType>("ItemType"), row->Int("ItemIdx"), row->Int("Cnt"),
                    lukColumn.empty() ? 0 : row->Int(lukColumn));
}

/// Claims a finished errand, or finishes one for the diamonds that its pass price asks.
void QstRwd(Call& call) {
    const int idx = call.Params["QstIdx"].Int(0);
    const int cash = call.Params["QstCash"].Int(0);
    // The daily quest has a record of its own with several counters, and it cannot be finished for
    // diamonds, so any price sent with it is refused.
    if (idx == DailyQuest) {
        Require(cash == 0, Code::BadRequest, "QstCash");
        const DailyQuestRecord* daily = call.Player.DailyQuest.Find();
        Require(daily && daily->State == QuestState::InProgress, Code::NotAllowed, "daily quest");
        // Cnt and Target run in parallel: each counter must reach the target at the same position,
        // and a single one that falls short refuses the claim.
        for (std::size_t i = 0; i < daily->Cnt.size(); ++i)
            Require(daily->Cnt[i] >= daily->Target[i], Code::NotFinished);
        GrantRows(call, call.Tables["Daily_Quest_Reward"].Where(
                            {{"OpenDevLevel", daily->DevLevel}, {"Kind", daily->Kind}, {"QuestIdxCode", daily->Code}}));
        call.Player.DailyQuest.Edit().State = QuestState::CompleteReward;
        return;
    }
    QuestRecord& quest = call.Player.Quests.Edit(idx);
    Require(quest.State == QuestState::InProgress, Code::NotAllowed, "quest");
    const Row& row = call.Tables["Quests"].Get(quest.TableIdx);
    if (cash > 0) {
        const Row* price = call.Tables["Quest_Pass_Prices"].Find(quest.TableIdx);
        // The price the client sends must equal the table's exactly. A client that showed another
        // price is refused rather than charged an amount the player did not see.
        Require(price && price->Int("PriceDia") == cash, Code::BadRequest, "QstCash");
        call.Player.Pay(GoodsType::Dia, cash);
        quest.Cnt = row.Int("Cnt");
    }
    // A paid errand passes here because its count was just raised to the required one; an unpaid
    // one must have got there by progress.
    Require(quest.Cnt >= row.Int("Cnt"), Code::NotFinished);
    quest.State = QuestState::CompleteReward;
    GrantRows(call, call.Tables["Quest_Rewards"].Where({{"QuestTableIdx", quest.TableIdx}}));
    // Comes after the state change, so that this errand already counts as completed when further
    // ones are opened.
    OpenQuests(call);
}

void AttendRwd(Call& call) {
    AttendRecord& attend = call.Player.Attendance.Edit();
    Require(!attend.Taken, Code::NotAllowed, "taken");
    // The record holds which list the player is on and which day of it is due; both together
    // select the rows.
    GrantRows(call, call.Tables["Attend_Rewards"].Where({{"Idx", attend.List}, {"Day", attend.Day}}));
    attend.Taken = true;
    attend.CheckTime = call.Now;
}

void EventAttendRwd(Call& call) {
    const int idx = call.Params["EvtAtdIdx"].Int();
    const bool doubling = call.Params["AdRwdFlg"].Flag();
    const Row& event = call.Tables["EvAttendTable"].Get(idx);
    Require(event.Time("StartTime") <= call.Now && call.Now <= event.Time("EndTime"), Code::NotAvailable, "over");
    EventAttendRecord& record = call.Player.EventAttends.Edit(idx);
    const std::vector<const Row*> today = call.Tables["EvAttendRwdTable"].Where({{"Idx", idx}, {"Day", record.Day}});
    Require(!today.empty(), Code::NotFound, "day");
    // Bit 1 marks the day's plain reward and bit 2 its doubling. Doubling grants the same rows a
    // second time, so it needs bit 1 set first and a day whose first row allows it. Bits goes from
    // 0 to 1 to 3 over a day claimed both ways.
    const int bit = doubling ? 2 : 1;
    Require((record.Bits & bit) == 0, Code::NotAllowed, "taken");
    if (doubling)
        Require((record.Bits & 1) != 0 && today.front()->Int("AdFlg") == 1, Code::NotAllowed, "doubling");
    GrantRows(call, today, "ShipLukIdx");
    record.Bits |= bit;
    record.CheckTime = call.Now;
}

void SetUserLvReward(Call& call) {
    const int idx = call.Params["LvRwdIdx"].Int(1, LastRung);
    const Row& rung = call.Tables["Level_Rewards"].Get(idx);
    Require(call.Player.Goods[GoodsType::UserLevel] >= rung.Int("UserLv"), Code::Locked);
    // Rung 1 is bit 0 and rung 5 is bit 4, value 16. The shift is done in 64 bits because rung 32
    // needs bit 31, the sign bit of a 32-bit int.
    const std::int64_t bit = std::int64_t{1} << (idx - 1);
    Count& claimed = call.Player.Goods.Put(GoodsType::LvRwdBit);
    Require((claimed.Cnt & bit) == 0, Code::NotAllowed, "taken");
    claimed.Cnt |= bit;
    GrantReward(call, rung.As<ItemType>("RwdItTp"), rung.Int("RwdItIdx"), rung.Int("RwdItNum"), rung.Int("ShipLukIdx"));
}

void LukRandItem(Call& call) {
    switch (call.Params["GetFlg"].As<DrawKind>()) {
    case DrawKind::Coins:
        call.Player.Pay(GoodsType::LuckyCoin, call.Tables.Const(ConstValueKind::LuckySpinNeedCoinCnt));
        break;
    case DrawKind::Free:
        // The free draw needs all luck slots filled and works until FreeDrawUsed is set, which
        // happens here before the prize is drawn.
        Require(LuckSlotsFull(call.Player) && !call.Player.Days->FreeDrawUsed, Code::NotAllowed, "free draw");
        call.Player.Days.Edit().FreeDrawUsed = true;
        SendLuck(call, true);
        break;
    case DrawKind::Ad:
        TakeAdView(call, ADKind::LuckyDraw);
        break;
    }
    // A weighted draw: the roll lies in 0 to total - 1, and the prize whose weight takes it below
    // zero wins. With weights 50, 30 and 20, a roll of 60 falls to 10 and then to -20, so the
    // second prize is granted. A prize of weight 0 cannot win.
    const std::vector<Row>& prizes = call.Tables["Lucky_Draw"].Rows;
    const int total = std::accumulate(prizes.begin(), prizes.end(), 0,
                                      [](int sum, const Row& prize) { return sum + prize.Int("Weight"); });
    int roll = std::uniform_int_distribution<int>(0, total - 1)(call.Random);
    for (const Row& prize : prizes) {
        roll -= prize.Int("Weight");
        if (roll < 0)
            return Grant(call, prize);
    }
}

void GetLukHelp(Call& call) {
    const int friendId = call.Params["FrdUserID"].Int(0);
    // Both 0 and the player's own id mean the player's own draw. Residents lend their luck only
    // there, not on a visit to a friend.
    const bool home = friendId == 0 || friendId == call.Player.Id;
    if (home)
        LendResidentsLuck(call);
    SendLuck(call, home);
    if (home)
        return SendFriendInfos(call, call.Player);
    // A second call that acts for the friend, so that the friend's day is turned, not the
    // caller's, before the friend's state is sent.
    Call ownerCall{call, call.Store.Open(friendId)};
    TurnDayIfDue(ownerCall);
    SendFriendInfos(call, ownerCall.Player);
}

void SetLukHelp(Call& call) {
    const int friendId = call.Params["FrdUserID"].Int(1);
    const int slot = call.Params["LukLoc"].Int(1, LuckSlots);
    // Luck comes from others: players cannot fill a slot of their own draw by this command.
    Require(friendId != call.Player.Id, Code::NotAllowed, "own draw");
    Player& owner = call.Store.Open(friendId);
    LendLuck(call, owner, slot);
    SendLuck(call, false);
    SendFriendInfos(call, owner);
}

} // namespace

// The handlers have internal linkage, so this table is how the dispatch reaches them.
Commands QuestCommands() {
    return {
        {"User/QstRwd", QstRwd},
        {"User/AttendRwd", AttendRwd},
        {"User/SetUserLvReward", SetUserLvReward},
        {"Inven/LukRandItem", LukRandItem},
        {"Social/GetLukHelp", GetLukHelp},
        {"Social/SetLukHelp", SetLukHelp},
        {"Event/EventAttendRwd", EventAttendRwd},
    };
}

} // namespace server
