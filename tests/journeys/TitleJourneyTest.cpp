/*
 * These journeys play the title screen as a player would, from the first start to the town, across
 * consent, sign-in, nickname, maintenance and forced updates. A test sets its Options before
 * Start, taps through the screens with Play, and then reads texts, singletons or files to see
 * where the client landed. Most of the journeys start the client more than once, because what a
 * start leaves behind, such as accounts, preferences and consents, is what the next one is judged
 * by. The local server stands in for the real one and can be told to refuse, close or demand an
 * update.
 */
#include "base/Log.h"
#include "core/Main.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/host/Screen.h"
#include "engine/prefs/Preferences.h"
#include "net/URLData.h"
#include "platform/desktop/Desktop.h"
#include "server/LocalServer.h"
#include "shell/NotificationManager.h"
#include "shell/PlatformManager.h"
#include "shell/TitleManager.h"
#include "tests/support/GameTest.h"
#include "ui/PopupManager.h"

#include <mutex>

namespace game {
namespace {

using testing::ElementsAre;

struct TitleJourney : GameTest {
    static bool HasQuit() { return Screen::Get().QuitRequested; }
    static int UserID() { return UserDataManager::Instance().UserID; }
    static const std::vector<std::string>& Launched() { return platform::Desktop::Get().Launched; }

    void OpenNicknameEntry() {
        Start();
        SignInAsGuest();
        Play().Tap("BtnGameStart");
    }
    /// With a tap into the field, which a refusal may have taken the focus from.
    void SubmitNickname(std::string_view name) {
        Play().Until("InputField");
        Play().Tap("InputField");
        FillIn(name);
    }
};

TEST_F(TitleJourney, ANewGuestReachesTheTownAndFindsItAgainAtTheNextStart) {
    std::mutex logMutex;
    std::string log;
    // The subscription precedes the first sign-in, so that the lines written while the account is
    // made are searched too. Declared after the mutex and the text, it is destroyed before them.
    const auto subscription = Log::Subscribe([&](LogLevel, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        log += line;
    });
    EnterTown("Marco");
    const int first = UserID();
    const std::string secret = PlatformManager::Instance().PlatformId;

    Start();
    Play().Until("BtnGameStart");
    EXPECT_EQ(Driver::TextOf("TxtNickname"), "Marco");
    EXPECT_EQ(Driver::TextOf("TxtPlatformLogin"), "Guest");
    Play().Tap("BtnGameStart");
    UntilState(MainState::Town);
    EXPECT_EQ(UserID(), first);

    Quit();
    // The length is pinned first, so that the search below looks for a full identifier and not for
    // a short text that could turn up by chance.
    EXPECT_EQ(secret.size(), 32u);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
}

TEST_F(TitleJourney, InEuropeNothingIsSentBeforeConsentAndItIsAskedUntilGiven) {
    Options.Settings.Locale = "de_DE.UTF-8";
    Start();
    Play().Until("BtnAgree");
    // No server has been selected while the question is open, which is how the test sees that
    // nothing has gone out.
    EXPECT_FALSE(URLData::SelectServerData);
    Play().Tap("BtnLearnMore");
    EXPECT_THAT(Launched(), ElementsAre(URLData::GDPRURL()));
    Play().Back();
    EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 1) << "the back key is the web view's alone";

    // NO takes the refusal back, the back key leads to the question again, and the quit is
    // expected after YES and BtnYes.
    Play().Tap("BtnDisAgree");
    Play().Tap(Label{"NO"});
    Play().Back();
    Play().Tap(Label{"YES"});
    Play().Tap("BtnYes");
    EXPECT_TRUE(HasQuit());

    // The refusal was not kept as an answer, so this start asks again. The age box is ticked
    // before agreeing.
    Start();
    Play().Until("BtnOver16");
    Play().Tap("BtnOver16");
    Play().Tap("BtnAgree");
    EnterTown();
    EXPECT_EQ(Preferences::Get().GetInt("Over16Age"), 1);

    // Nothing is agreed to here, so reaching the start button shows that the consent was
    // remembered.
    Start();
    Play().Until("BtnGameStart");
}

TEST_F(TitleJourney, InKoreaBothRequiredTermsMustBeTickedOnce) {
    Options.Settings.Country = "KR";
    Start();
    Play().Until("m_TermAgreeBtn");
    Play().Tap("m_TermAgreeBtn");
    Play().Tap("m_StartBtn");
    // With one of the two terms ticked, neither the start button nor the back key may move the
    // title on.
    Play().Back();
    EXPECT_EQ(TitleManager::Instance().State, TitleState::Agree);

    Play().Tap("m_PrivacyAgreeBtn");
    Play().Tap("m_StartBtn");
    Play().Until("Login_Guest");
    // Ticking just the required terms leaves ordinary advertising on and the night kind off;
    // agreeing to all, in the next test, turns the night kind on.
    EXPECT_TRUE(NotificationManager::Instance().GetNotificationKind(NotificationKind::Ad));
    EXPECT_FALSE(NotificationManager::Instance().GetNotificationKind(NotificationKind::AdNight));

    Start();
    Play().Until("Login_Guest");
}

TEST_F(TitleJourney, AgreeingToAllInKoreanShowsTheDatedNoticeAndStarts) {
    Options.Settings.Locale = "ko_KR";
    Start();
    Play().Until("m_AllAgreeBtn");
    Play().Tap("m_AllAgreeBtn");
    Play().Wait(0.5);
    EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 1);
    EXPECT_EQ(TitleManager::Instance().State, TitleState::Agree);
    // The notice gets no tap: the title leaves it and goes on to the sign-in by itself.
    Play().Until("Login_Guest");
    EXPECT_TRUE(NotificationManager::Instance().GetNotificationKind(NotificationKind::AdNight));
}

TEST_F(TitleJourney, MaintenanceHoldsThePlayerAtTheTitleUntilItIsOver) {
    Start();
    Server().AnnounceMaintenance("Tarring the hulls", TimeSpan::FromMinutes(1));
    SignInAsGuest();
    Play().Tap("BtnGameStart");
    EXPECT_TRUE(Driver::Reads("Tarring the hulls"));

    Play().Tap(Label{"Try again"});
    Play().Until("BtnGameStart");
    Play().Tap("BtnGameStart");
    // The prefix matches 50 to 59 seconds left of the announced minute, so the countdown has begun
    // but lost ten seconds at most. Waiting 60 more then passes its end.
    EXPECT_THAT(Driver::TextOf("TxtMsg2"), testing::HasSubstr("0:00:5"));
    Play().Wait(60);
    EXPECT_FALSE(Driver::Reads("Tarring the hulls"));
    EnterTown();
}

TEST_F(TitleJourney, ARequiredUpdateQuitsWhateverTheAnswer) {
    for (const std::string answer : {"BtnYes", "BtnNo", "BtnClose"}) {
        SCOPED_TRACE(answer);
        Start();
        // One above the client's own number is enough to demand the update. It is set anew after
        // the start of each pass.
        Server().RequireVersion(URLData::MinorVersion + 1);
        Play().Until(answer);
        Play().Tap(answer);
        EXPECT_TRUE(HasQuit());
        // BtnYes comes first, so the empty list expected of the other two answers also shows that
        // a launch does not carry over into the next start.
        EXPECT_EQ(Launched(), answer == "BtnYes" ? std::vector{URLData::MarketUrl} : std::vector<std::string>{});
    }
}

TEST_F(TitleJourney, EveryRefusalOfANicknameLeadsBackToTheEntry) {
    OpenNicknameEntry();
    // This is four code points, five UTF-16 units and ten UTF-8 bytes, each within 2 to 12, so the
    // refusal shows that the length is not simply one of these counts.
    SubmitNickname("a☺\u0301😀");
    EXPECT_TRUE(Driver::Reads("must be 2 to 12"));
    Play().Back();
    Play().Back();
    Play().Until("BtnGameStart");
    Play().Tap("BtnGameStart");

    SubmitNickname("TheAdmin");
    Play().Until("PopupNormal/BtnClose");
    EXPECT_TRUE(Driver::Reads("cannot contain"));
    Play().Tap("PopupNormal/BtnClose");

    // One refusal is armed, so the first join fails and the second passes with the same name: a
    // refused join does not use the name up.
    Refuse("Member/SetMemberJoin", 1);
    SubmitNickname("Marco");
    Play().Tap("PopupNormal/BtnOk");
    SubmitNickname("Marco");
    UntilState(MainState::Town);

    Start();
    Play().Until("BtnPlatformLogin");
    Play().Tap("BtnPlatformLogin");
    SignInWithGoogle("other");
    Play().Wait(0.5);
    Play().Tap("BtnGameStart");
    // The guest above already holds this name on the same server, so the second account is refused
    // until it picks another.
    SubmitNickname("Marco");
    Play().Until("PopupNormal/BtnOk");
    EXPECT_TRUE(Driver::Reads("(107)"));
    Play().Tap("PopupNormal/BtnOk");
    SubmitNickname("마르코");
    UntilState(MainState::Town);
    EXPECT_EQ(UserDataManager::Instance().Nickname, "마르코");
}

TEST_F(TitleJourney, ARefusedStepRestartsTheClientAfterItsPopup) {
    EnterTown();
    for (const char* command :
         {"Base/GetServerList", "Info/GetVersion", "Member/SetMemberLogin", "Info/GetReferenceDB_Time",
          "User/GetUserInfos", "Social/GetFriendList", "Info/GetImgNotices"}) {
        SCOPED_TRACE(command);
        // The refusal is armed before the restart, because some of these commands go out before
        // the start button shows.
        Refuse(command, 1);
        Main::Instance().ApplicationRestart();
        // A command refused early brings its popup at once, a later one only after the start
        // button is tapped, so whichever shows first decides the next move.
        Play().Until([] { return Driver::Sees("BtnOk") || Driver::Sees("BtnGameStart"); });
        if (!Driver::Sees("BtnOk"))
            Play().Tap("BtnGameStart");
        Play().Until("BtnOk");
        Play().Tap("BtnOk");
        // The popup's button alone brings the title back. The single refusal is spent by then, so
        // the next pass begins from a working title.
        Play().Until("BtnGameStart");
    }
    EnterTown();
}

TEST_F(TitleJourney, AGuestKeepsTheTownWhenAnotherSignInIsAbandoned) {
    EnterTown();
    const int guest = UserID();
    // The first pass leaves the provider's page open and lets the next start cut it off; the
    // second cancels it properly. Neither may cost the guest the account.
    for (const bool quitInstead : {true, false}) {
        Start();
        Play().Until("BtnPlatformLogin");
        Play().Tap("BtnPlatformLogin");
        Play().Tap("Login_Facebook");
        if (!quitInstead)
            Play().Tap("BtnProviderCancel");
    }
    EXPECT_TRUE(PlatformManager::Instance().IsPlatformValid());
    EnterTown();
    EXPECT_EQ(UserID(), guest);
}

TEST_F(TitleJourney, AProvidersAccountLeadsToItsOwnTownAgainAfterASignOut) {
    Start();
    Play().Until("Login_Google");
    SignInWithGoogle("polo");
    Play().Wait(0.5);
    EnterTown("Polo");
    const int polo = UserID();

    PlatformManager::Instance().Logout({});
    EnterTown("Somebody");
    EXPECT_NE(UserID(), polo);

    Start();
    Play().Until("BtnPlatformLogin");
    Play().Tap("BtnPlatformLogin");
    // The capital and the trailing space differ from the first sign-in, yet the same account and
    // town must be found.
    SignInWithGoogle("Polo ");
    Play().Until(Label{"Google"});
    Start();
    EnterTown();
    EXPECT_EQ(UserID(), polo);
}

TEST_F(TitleJourney, ADamagedIdentityStopsTheTitleInsteadOfStartingANewTown) {
    EnterTown();
    WriteFile(Folder.Path / "identity/accounts.json", "{\"curr");
    Start();
    Play().Until("BtnOk");
    EXPECT_TRUE(Driver::Reads("PlatformInit fail "));
    // The broken file must stay as it was, since writing a fresh identity over it would lose the
    // old town for good.
    EXPECT_EQ(ReadFile(Folder.Path / "identity/accounts.json"), "{\"curr");
}

TEST_F(TitleJourney, ASavedChannelWithoutItsIdFallsBackToAGuest) {
    Start();
    // Only the channel is saved, with no account to go with it, so the title must not show Google
    // as signed in.
    Preferences::Get().SetInt(PlatformManager::LgnChnIdKey, static_cast<int>(LgnChnID::Google));
    Play().Until("BtnGameStart");
    EXPECT_EQ(Driver::TextOf("TxtPlatformLogin"), "Guest");
}

TEST_F(TitleJourney, OnlyAChangedNoticeStampBringsBackTheNoticesOfTheDay) {
    EnterTown();
    const std::string dayKey = Format("OpenNoticeDay_{0}", UserID());
    // The key belongs to one user and holds today's day of the month, as if the notices had been
    // put away today.
    Preferences::Get().SetInt(dayKey, TimeManager::Now().Day());
    EnterTown("", true);
    EXPECT_TRUE(Preferences::Get().HasKey(dayKey));
    // Any stamp that differs from the current one will do; the next start then drops the day's
    // mark.
    Preferences::Get().SetString(TableDataManager::Instance().GetCheckNewNoticeDataKey(), "older");
    EnterTown("", true);
    EXPECT_FALSE(Preferences::Get().HasKey(dayKey));
}

TEST_F(TitleJourney, TheEditorsSignInNeedsNoIdentity) {
    Options.Settings.EditorSignIn = true;
    EnterTown();
    const int first = UserID();
    EnterTown();
    EXPECT_EQ(UserID(), first);
    // The same user came back twice, although no identity was ever written to disk.
    EXPECT_FALSE(std::filesystem::exists(Folder.Path / "identity"));
}

} // namespace
} // namespace game
