/*
 * Plays the lucky coin video through the HUD's reward button against a placeholder ad service and
 * checks what the player gets for it. A journey runs from Arrive, which notes the balance and
 * begins to watch commands, through the video or its failure, to one of the two Expect helpers.
 * Both count the "User/ShowADRwd" commands, and the paid one also compares the coins with the
 * noted balance, so Arrive has to come before either.
 */
#include "core/JsonKey.h"
#include "data/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/Preferences.h"
#include "market/ADManager.h"
#include "platform/desktop/PlaceholderAds.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "tests/support/GameTest.h"
#include "ui/LoadingManager.h"

namespace game {
namespace {

using platform::AdFailure;

/// The HUD's offer of three lucky coins for a video.
struct AdJourney : GameTest {
    static std::int64_t Coins() { return UserDataManager::Instance().GetUserGoods(GoodsType::LuckyCoin)->Cnt; }
    // The cast is unchecked, so it holds only while the placeholder is the ad service in use. It
    // clears the failure in the running service, without a restart.
    static void MendTheService() { static_cast<platform::PlaceholderAds&>(platform::Ads::Get()).Failure = {}; }

    void Arrive() {
        EnterTown();
        coinsBefore_ = Coins();
        WatchCommands();
    }
    void WatchToTheEnd() {
        Play().Until("BtnAdSkip");
        Play().Wait(platform::PlaceholderAds::VideoSeconds);
        Play().Tap("BtnAdDone");
    }
    // The count runs on from Arrive. After a failed try, a total of 1 therefore also shows that
    // the failure claimed nothing.
    void ExpectPaidOnce() {
        Play().Tap("PopupGetItem/BtnClose");
        EXPECT_EQ(Coins(), coinsBefore_ + 3);
        EXPECT_EQ(Sent("User/ShowADRwd"), 1);
    }
    void ExpectBackInTownUnpaid() {
        Play().Wait(1);
        Play().Until("BtnReward");
        EXPECT_FALSE(LoadingManager::Instance().IsShown());
        EXPECT_NE(Audio::Get().Music(), "");
        EXPECT_EQ(Sent("User/ShowADRwd"), 0);
    }

private:
    std::int64_t coinsBefore_ = 0;
};

TEST_F(AdJourney, AVideoPaysOnlyWhenWatchedToItsEndAndThenCoolsDown) {
    Arrive();
    EXPECT_EQ(ADManager::Instance().GetADRemainTime(ADKind::ShopDia), "Free");
    Play().Tap("BtnReward");
    Play().Until("BtnAdSkip");
    EXPECT_EQ(Audio::Get().Music(), "");
    Play().Wait(3);
    Play().Tap("BtnAdSkip");
    ExpectBackInTownUnpaid();

    Play().Tap("BtnReward");
    WatchToTheEnd();
    ExpectPaidOnce();
    EXPECT_NE(Audio::Get().Music(), "");
    EXPECT_NE(ADManager::Instance().GetADRemainTime(ADKind::LuckyCoin), "");
}

struct FailingAdJourney : AdJourney, testing::WithParamInterface<AdFailure> {};

TEST_P(FailingAdJourney, PaysNothingAndTheNextTryCanSucceed) {
    Options.AdFailure = GetParam();
    Arrive();
    Play().Tap("BtnReward");
    Play().Wait(1);
    EXPECT_EQ(Driver::Reads("No video"), GetParam() == AdFailure::Load);
    // After 1 + 4 = 5 seconds both Load and Stall have a notice to close. Show has none, and leads
    // back to the town by itself.
    if (GetParam() != AdFailure::Show) {
        Play().Wait(4);
        Play().Tap("PopupNormal/BtnOk");
    }
    ExpectBackInTownUnpaid();

    MendTheService();
    Play().Tap("BtnReward");
    WatchToTheEnd();
    ExpectPaidOnce();
}

INSTANTIATE_TEST_SUITE_P(At, FailingAdJourney, testing::Values(AdFailure::Load, AdFailure::Stall, AdFailure::Show));

TEST_F(AdJourney, APlayerWhoMaySkipAdsIsPaidWithoutAVideo) {
    EnterTown();
    // The first entry makes the player whom the server then gives the good. Arrive enters again,
    // so the client loads it.
    Server().WithPlayer(UserDataManager::Instance().UserID,
                        [](server::Call& call) { call.Player.Goods.Put(server::GoodsType::AdSkip).Cnt = 1; });
    Arrive();
    Play().Tap("BtnReward");
    ExpectPaidOnce();
    EXPECT_FALSE(ADManager::Instance().bShowAdReal);
}

TEST_F(AdJourney, InEuropeAdsArePersonalisedOnlyForThoseOverSixteen) {
    Options.Settings.Country = "de";
    Start();
    Play().Tap("BtnAgree");
    for (const bool over16 : {false, true}) {
        Preferences::Get().SetInt(JsonKey::Over16Age, over16);
        Arrive();
        Play().Tap("BtnReward");
        Play().Until("BtnAdSkip");
        EXPECT_TRUE(Driver::Reads(over16 ? "Personalised ads: allowed" : "Personalised ads: not allowed"));
    }
}

} // namespace
} // namespace game
