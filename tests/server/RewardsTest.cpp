/*
 * Checks rewards that can be claimed only so often: coupons, watched ads and push gifts. Each test
 * claims over HTTP and looks at the refusal code or the goods in the reply. The ad and push tests
 * also move the held clock, so their steps depend on the hours that have added up before them.
 */
#include "base/Clock.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using base::Clock;
using base::TimeSpan;
using Rewards = ServerTest;

TEST_F(Rewards, ACouponPaysEachPlayerOnce) {
    const auto use = [](TestClient& client, const char* code) {
        return client.Send("User/GetCooponReward", {{"CpNum", code}});
    };
    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    // Spaces around the code and its case do not matter: this claim uses up the same coupon that
    // is refused as WELCOME below.
    const Json reply = use(marco_, " welcome ");
    EXPECT_EQ(reply["user_goods"]["2"], Json::Map({{"ItIdx", 2}, {"ItNum", gold + 1000}}));
    EXPECT_EQ(reply.Members().size(), 1u);
    EXPECT_EQ(RefusalOf(use(marco_, "WELCOME")), Code::CouponUsed);
    EXPECT_EQ(RefusalOf(use(marco_, "")), Code::CouponUnknown);
    EXPECT_EQ(RefusalOf(use(marco_, "REGATTA24")), Code::CouponExpired);
    TestClient lucia = NewPlayer("Lucia");
    EXPECT_FALSE(RefusalOf(use(lucia, "WELCOME")));
}

TEST_F(Rewards, AdsKeepTheirPauseAndTheirDailyCount) {
    const auto watch = [this](int shown = 1) {
        return RefusalOf(marco_.Send("User/ShowADRwd", {{"AdKnd", ADKind::ShopDia}, {"ShowAd", shown}}));
    };
    const auto viewsAfterReset = [this] { return marco_.Send("User/CheckDailyReset")["user_ads"]["5"]["ShowCnt"]; };
    const std::int64_t diamonds = marco_.Goods(GoodsType::Dia);
    EXPECT_EQ(watch(0), Code::AdNotWatched);
    EXPECT_FALSE(watch());
    EXPECT_EQ(watch(), Code::AdCoolingDown);
    // With an AdSkip in the goods, a view counts even when the ad was not shown, so watch(0) now
    // passes where it was refused above.
    server_->WithPlayer(marco_.UserId, [](Call& call) { call.Player.Goods.Set(GoodsType::AdSkip, 1); });
    // An empty entry means that the view pays. The view before the loop was the first, so two more
    // pay and the fourth meets the limit: three views, nine diamonds.
    for (const auto expected : std::initializer_list<std::optional<Code>>{{}, {}, Code::AdLimitReached}) {
        Clock::Advance(TimeSpan::FromMinutes(30));
        EXPECT_EQ(watch(0), expected);
    }
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), diamonds + 9);
    EXPECT_EQ(viewsAfterReset(), Json(3));
    // The loop ended at 10:30, so 14 hours lead to 00:30 of the next day, past the daily reset.
    Clock::Advance(TimeSpan::FromHours(14));
    EXPECT_EQ(viewsAfterReset(), Json(0));
    EXPECT_FALSE(watch());
}

TEST_F(Rewards, APushGiftComesOnceInEachWindowOfTheDevicesDay) {
    // The device is three hours ahead of the server, where it is 9.
    const Json login = marco_.Send("Member/SetMemberLogin", {{"LgnKey", marco_.LoginKey},
                                                             {"Ver", 36},
                                                             {"CtrCd", "EN"},
                                                             {"EtcBdIdx", Clock::LocalNow().AddHours(3).ToString()}});
    // This login goes through Send instead of LogIn, so the new token has to be stored by hand for
    // the requests that follow.
    marco_.Token = *login["users"]["LgnToken"].IfText();

    const struct {
        int HoursLater, PushIdx;
        bool Pays;
    } steps[] = {{0, 2, false}, {0, 1, true}, {0, 1, false}, {1, 1, false},
                 {5, 1, false}, {0, 2, true}, {18, 1, true}, {9, 2, false}};
    // On the device the steps fall at 12:00 three times, 13:00, 18:00 twice, 12:00 of the next day
    // and 21:00. The loop variable has to stay a reference, since its address gives the step
    // number in the message.
    for (const auto& step : steps) {
        Clock::Advance(TimeSpan::FromHours(step.HoursLater));
        const Json reply = marco_.Send("User/GetPushRwd", {{"PushIdx", step.PushIdx}});
        EXPECT_EQ(reply.Has("user_goods"), step.Pays) << "step " << &step - steps;
        // Or the HUD would ask again at its next tick.
        EXPECT_GT(*reply["user_time_cnts"]["2"]["ChkSTm"].IfText(),
                  *marco_.Send("Info/GetServerTime")["ServerTime"].IfText());
    }
}

} // namespace
} // namespace server
