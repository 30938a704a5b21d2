/*
 * Pays out what players earn by watching videos, typing coupon codes and being present in the gift
 * hours, and holds the shared steps for granting a reward, counting a video view and starting a
 * new day. A claimed video passes through the day change, then the count and pause check, and only
 * then is it paid, by a rule that depends on its kind. Coupons and gift hours select reward rows
 * and grant them one by one. What was already taken is kept in the player's records: view
 * counters, used coupons and a time counter.
 */
#include "server/commands/Rewards.h"
#include "server/commands/Battle.h"
#include "server/commands/Voyage.h"

#include "server/commands/Shop.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "server/town/Levels.h"
#include "server/town/Town.h"

#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t MaxCouponBytes = 1024;
/// How long a client waits to ask again when its clock showed an hour of gifts and the server's did not.
constexpr double PushRetryMinutes = 10;

// The table's value matters only for lucky coins and diamonds; the other kinds work out their
// reward themselves or just leave a mark.
void PayAd(Call& call, ADKind kind, int value) {
    switch (kind) {
    case ADKind::GorvalumpExtendTime:
    case ADKind::GorvalingExtendTime:
        return ExtendSkillForAd(call, kind);
    case ADKind::LuckyCoin:
        return call.Player.Goods.Add(GoodsType::LuckyCoin, value);
    case ADKind::ShopDia:
        return call.Player.Goods.Add(GoodsType::Dia, value);
    case ADKind::TradeGold:
        return call.Player.Goods.Add(GoodsType::Gold, TradeAdGold(call.Player));
    case ADKind::GPS:
        // Earns the next showing of the location map.
        call.Player.GpsShows.Edit().Earned = 1;
        return;
    case ADKind::ShipRevival:
        return MarkRevivalAd(call);
    case ADKind::LuckyDraw: // Claimed with the draw's own command.
        throw Refusal(Code::NotAllowed);
    }
}

const Row& FindCoupon(const Tables& tables, std::string_view typed) {
    // The input is trimmed and upper-cased, the table's code is not: " ab12 " finds "AB12", but a
    // code stored in lower case would match nothing.
    const std::string code = base::ToUpper(base::Trim(typed));
    for (const Row& coupon : tables["Coupons"].Rows) {
        if (coupon.Text("Code") == code)
            return coupon;
    }
    throw Refusal(Code::CouponUnknown);
}

} // namespace

void Grant(Call& call, ItemType type, int idx, std::int64_t count) {
    if (type == ItemType::UserGoods)
        Earn(call, static_cast<GoodsType>(idx), count);
    else if (type == ItemType::Products)
        call.Player.Products.Add(idx, count);
    else
        throw std::runtime_error(base::Format("{0} cannot be granted", type));
}

void Grant(Call& call, const Row& reward) {
    Grant(call, reward.As<ItemType>("ItemType"), reward.Int("ItemIdx"), reward.Int("Cnt"));
}

void CatchUpDay(Call& call) {
    Player& player = call.Player;
    // Makes repeated calls within a day harmless: the reset runs once, on the first call of a
    // later date.
    if (call.Now.Date() <= player.Profile->Day)
        return;
    player.Profile.Edit().Day = call.Now.Date();
    // Only the counts restart. NextTime stays, so a pause begun before midnight still holds after
    // it.
    for (const Row& ad : call.Tables["AdInfos"].Rows)
        player.Ads.Put(ad.Int("Kind")).Cnt = 0;
    // The ids are gathered first because removing favours while walking through them would disturb
    // the iteration.
    std::vector<int> favoured;
    for (const Favour& favour : player.Favours.All())
        favoured.push_back(favour.Idx);
    for (const int userId : favoured)
        player.Favours.Remove(userId);
    player.Visits.Set(Visit::Today, 0);
    player.ExchangeCounts.Set(ExchangeCount::Bought, 0);
    CatchUpShopLimits(call);
}

const AdViews& TakeAdView(Call& call, ADKind kind) {
    const Row& ad = call.Tables["AdInfos"].Get(kind);
    AdViews& views = call.Player.Ads.Put(kind);
    // Cnt is compared before it grows: with a DailyCnt of 5 the fifth view finds 4 and passes, the
    // sixth finds 5 and is refused. The day is not turned here, so the count must already belong
    // to today.
    Require(views.Cnt < ad.Int("DailyCnt"), Code::AdLimitReached);
    Require(views.NextTime <= call.Now, Code::AdCoolingDown);
    ++views.Cnt;
    views.NextTime = call.Now.AddSeconds(ad.Int("ClTmTime"));
    return views;
}

void ShowADRwd(Call& call) {
    const auto kind = call.Params["AdKnd"].As<ADKind>();
    Require(call.Params["ShowAd"].Flag() || call.Player.Goods[GoodsType::AdSkip] > 0, Code::AdNotWatched);
    // Must precede TakeAdView, or yesterday's views would use up today's limit.
    CatchUpDay(call);

    TakeAdView(call, kind);
    PayAd(call, kind, call.Tables["AdInfos"].Get(kind).Int("RewardValue"));
}

void GetCooponReward(Call& call) {
    const Row& coupon = FindCoupon(call.Tables, call.Params["CpNum"].Text(0, MaxCouponBytes));
    const int idx = coupon.Int("Idx");
    // Checked before the expiry, so a used coupon reports CouponUsed even after its end.
    Require(call.Player.UsedCoupons[idx] == 0, Code::CouponUsed);
    Require(call.Now <= coupon.Time("EndTime"), Code::CouponExpired);
    call.Player.UsedCoupons.Set(idx, 1);
    for (const Row* reward : call.Tables["Coupon_Rewards"].Where({{"CouponIdx", idx}}))
        Grant(call, *reward);
}

// The HUD sends this unasked, so coming too early or twice is no error: the reply only says when to ask again.
void GetPushRwd(Call& call) {
    const int idx = call.Params["PushIdx"].Int();
    const Row& hours = call.Tables["PushRewards"].Get(idx);
    const auto ahead = base::TimeSpan::FromMinutes(call.Player.Profile->DeviceMinutesAhead);
    // Midnight on the player's device, expressed in server time. With a device 540 minutes ahead
    // and a server clock at 20:00, the device shows 05:00 of the next day; its midnight was 15:00
    // server time, and a StartHour of 12 means 03:00.
    const base::DateTime midnight = (call.Now + ahead).Date() - ahead;
    const base::DateTime start = midnight.AddHours(hours.Int("StartHour"));
    const base::DateTime end = midnight.AddHours(hours.Int("EndHour"));

    TimeCounter& counter = call.Player.TimeCounters.Put(UserTimeCntKnd::Push);
    // The end is exclusive. Paying moves PaidUntil to the end, which lies after the start, so a
    // second request in the same hours grants nothing.
    if (start <= call.Now && call.Now < end && counter.PaidUntil <= start) {
        ++counter.Cnt;
        counter.PaidUntil = end;
        for (const Row* reward : call.Tables["Push_Gifts"].Where({{"PushIdx", idx}}))
            Grant(call, *reward);
    }
    counter.NextTime = call.Now < counter.PaidUntil ? counter.PaidUntil : call.Now.AddMinutes(PushRetryMinutes);
}

} // namespace server
