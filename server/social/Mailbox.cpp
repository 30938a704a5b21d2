/*
 * Stores mails in a player's box, lists them for the client and pays out their rewards. SendMail
 * fills a mail, which then waits until ReceiveMails grants what it brings and removes it. Expiry
 * is worked out from the creation time, and expired mails stay in the box until MailList is next
 * called, so a caller that wants a true count lists first.
 */
#include "server/social/Mailbox.h"

#include "server/commands/Rewards.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"

#include <algorithm>

namespace server {
namespace {

using base::Json;

constexpr int MostMails = 200;
constexpr int SystemDays = 30;
constexpr int SocialDays = 7;
constexpr std::int64_t WelcomeGold = 1000;
constexpr std::int64_t WelcomeCoins = 5;

// The mail is already expired at this very moment: MailList drops it then, and ReceiveMails
// refuses it.
base::DateTime ExpiryOf(const Mail& mail) {
    return mail.Created.AddDays(mail.ExpiryDays);
}

// Leaves out reward slots with no count. ReceiveMails reads the same list back, so the keys and
// integer values here must suit both the client and the payment.
Json RewardList(const Mail& mail) {
    Json list = Json::List();
    const std::tuple<int, int, std::int64_t> rewards[] = {{mail.RewardType1, mail.RewardIdx1, mail.RewardCnt1},
                                                          {mail.RewardType2, mail.RewardIdx2, mail.RewardCnt2}};
    for (const auto& [type, idx, cnt] : rewards) {
        if (cnt > 0)
            list.Append(Json::Map({{"ItTp", type}, {"ItIdx", idx}, {"ItNum", cnt}}));
    }
    return list;
}

} // namespace

Mail& SendMail(const Call& call, Player& to, const Player& from, Passage passage, std::vector<MailReward> rewards) {
    // Makes room before the new mail is added. The oldest goes by creation time, not by number,
    // because numbers are reused.
    if (std::ssize(to.Mails.All()) >= MostMails) {
        const auto all = to.Mails.All();
        to.Mails.Remove(std::ranges::min(all, {}, &Mail::Created).Idx);
    }
    // Numbers go round, but a number is never that of a mail still in the box.
    Mail& mail = to.Mails.Add(MostMails);
    mail.SenderId = from.Id;
    // Name and icon are kept in the mail, so listing it does not need the sender's account.
    mail.SenderName = from.Profile->Nickname;
    mail.IconIdx = from.Profile->IconIdx;
    mail.Passage = static_cast<int>(passage);
    mail.ExpiryDays = passage == Passage::FromFriend ? SocialDays : SystemDays;
    mail.Created = call.Now;
    // Makes both slots safe to read: missing rewards become empty ones with a count of 0, and any
    // beyond the second are dropped.
    rewards.resize(2);
    mail.RewardType1 = static_cast<int>(rewards[0].Type);
    mail.RewardIdx1 = rewards[0].Idx;
    mail.RewardCnt1 = rewards[0].Cnt;
    mail.RewardType2 = static_cast<int>(rewards[1].Type);
    mail.RewardIdx2 = rewards[1].Idx;
    mail.RewardCnt2 = rewards[1].Cnt;
    return mail;
}

void Welcome(Call& call) {
    if (call.Player.Milestones[Milestone::Welcomed] != 0 || call.Player.Id == GameAccount)
        return;
    // This mark is what makes later calls return early. The gold and coins are not paid here but
    // when the player receives the mail.
    call.Player.Milestones.Set(Milestone::Welcomed, 1);
    const MailReward gold{ItemType::UserGoods, static_cast<int>(GoodsType::Gold), WelcomeGold};
    const MailReward coins{ItemType::UserGoods, static_cast<int>(GoodsType::LuckyCoin), WelcomeCoins};
    SendMail(call, call.Player, call.Store.Open(GameAccount), Passage::Gift, {gold, coins});
}

Json MailList(Call& call) {
    // Removal waits until the walk over the box is finished.
    std::vector<int> expired;
    Json list = Json::List();
    for (const Mail& mail : call.Player.Mails.All()) {
        if (ExpiryOf(mail) <= call.Now) {
            expired.push_back(mail.Idx);
            continue;
        }
        list.Append(Json::Map({{"PostIdx", mail.Idx},
                               {"UserID", call.Player.Id},
                               {"SndUserID", mail.SenderId},
                               {"IconIdx", mail.IconIdx},
                               {"SndNkNm", mail.SenderName},
                               {"GetFlg", 0},
                               {"PstPasIdx", mail.Passage},
                               {"PostTxt", mail.Text},
                               {"ExpiryDay", mail.ExpiryDays},
                               {"ctime", TimeText(mail.Created)},
                               {"RwdItemList", RewardList(mail)}}));
    }
    for (const int idx : expired)
        call.Player.Mails.Remove(idx);
    return list;
}

void ReceiveMails(Call& call, const std::vector<std::pair<int, int>>& monthsAndIdxs) {
    for (const auto& [month, idx] : monthsAndIdxs) {
        const Mail mail = call.Player.Mails.Get(idx);
        // As numbers come round again, the month helps tell a mail from a later one with the same
        // number. Asking for number 12 of April is refused if number 12 was created in March.
        Require(mail.Created.Month() == month && call.Now < ExpiryOf(mail), Code::NotFound, "PostList");
        const Json rewards = RewardList(mail);
        for (const Json& reward : rewards.Items())
            Grant(call, static_cast<ItemType>(*reward["ItTp"].IfInteger()),
                  static_cast<int>(*reward["ItIdx"].IfInteger()), *reward["ItNum"].IfInteger());
        // Taking the mail out once it is paid keeps it from being paid again.
        call.Player.Mails.Remove(idx);
    }
}

// Counts whatever is in the box, expired or not. An empty box gives the default time and 0.
std::pair<base::DateTime, int> MailCounts(const Player& player) {
    base::DateTime newest;
    int count = 0;
    for (const Mail& mail : player.Mails.All()) {
        newest = std::max(newest, mail.Created);
        ++count;
    }
    return {newest, count};
}

} // namespace server
