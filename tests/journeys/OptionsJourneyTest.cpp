/*
 * Goes through the options window as a player would: linking and leaving an account, consent,
 * links, language, nickname, coupons, portraits, sound and notifications. The fixture opens a page
 * of the window and offers shortcuts for signing in, logging out and picking photos. Several tests
 * log out or start the game again, to tell what was saved from what was merely shown. Where
 * something must not reach the server, the commands sent are counted from WatchCommands onwards.
 */
#include "core/Main.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/UserDataManager.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Toggle.h"
#include "net/URLData.h"
#include "platform/desktop/Desktop.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "server/state/Store.h"
#include "shell/NotificationManager.h"
#include "shell/PlatformManager.h"
#include "shell/options/UIOption.h"
#include "tests/support/GameTest.h"
#include "ui/PopupBase.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Page = UIOption::OptionKind;

struct OptionsJourney : GameTest {
    static UserDataManager& User() { return UserDataManager::Instance(); }
    static int Popups() { return PopupManager::Instance().GetPopupCnt(); }
    // Looks inside the options window, which must therefore be open. IsOn rests on the same
    // condition.
    static Node& Widget(std::string_view name) { return *Handle<Node>(UIOption::Instance()->GetNode().Find(name)); }
    static bool IsOn(std::string_view toggle) { return Widget(toggle).Get<Toggle>()->IsOn(); }

    void OpenOptions(Page page = Page::Account) {
        Play().Tap("BtnOption");
        Play().Tap(Format("ToggleOptionKind{0}", static_cast<int>(page)));
    }
    /// Answers the question that the title asks first in that country.
    void EnterTownIn(const std::string& country) {
        // The country has to be set before the start, since the title decides by it what to ask.
        // For "us" no question is answered here.
        Options.Settings.Country = country;
        Start();
        if (country == "de")
            Play().Tap("BtnAgree");
        if (country == "kr")
            Play().Tap(Label{"Agree to all and start"});
        EnterTown();
    }
    void UntilReading(std::string_view text) {
        Play().Until([text] { return Driver::Reads(text); }, text);
    }
    // Returns without waiting for the outcome, which may be a link or a refusal. The caller waits
    // for the text it expects.
    void BindTo(std::string_view account) {
        Play().Tap("BtnLogin");
        Play().Tap("BtnYes");
        SignInWithGoogle(account);
    }
    // Waits for the title, so that the next sign-in or new town begins from there.
    void LogOut() {
        Play().Tap("BtnLogout");
        Play().Tap("BtnYes");
        UntilState(MainState::Title);
    }

    /// A picture whose left half is red and whose right half is blue.
    void SavePicture(std::string_view name, int width, int height) {
        Bitmap picture = Bitmap::Blank(width, height);
        // Four bytes a pixel: byte 0 is red, byte 2 blue and byte 3 the opacity. At a width of 900
        // the columns 0 to 449 turn red and 450 to 899 blue.
        for (int i = 0; i < width * height; ++i)
            picture.Pixels[4 * i + (i % width < width / 2 ? 0 : 2)] = picture.Pixels[4 * i + 3] = 255;
        WriteFile(Folder.Path / "Pictures" / name, picture.EncodePng());
    }
    // For the first visit to the gallery, when the permission is still to be asked. Later visits
    // start with BtnPickPicture alone.
    void AskForPhoto(std::string_view permissionAnswer) {
        Play().Tap("BtnThumbnail");
        Play().Tap("BtnPickPicture");
        Play().Tap("PopupNormal/BtnOk");
        Play().Tap(std::string(permissionAnswer));
    }
    // Fetches the picture the server holds, not the one on screen. If there is none, or it cannot
    // be decoded, value() ends the test.
    Bitmap UploadedPortrait() {
        std::string png;
        Server().WithPlayer(
            User().UserID, [&](server::Call& call) { png = call.Store.Accounts.FindPortrait(call.Player.Id).value(); });
        return Bitmap::Decode(png).value();
    }
};

TEST_F(OptionsJourney, ABoundTownOutlivesALogoutAndItsAccountCannotBeBoundAgain) {
    EnterTown("Marco");
    const int marco = User().UserID;
    OpenOptions();
    BindTo("marco");
    UntilReading("now linked");
    Play().Tap("BtnOk");
    EXPECT_EQ(Driver::TextOf("TxtLogin"), "Linked");
    EXPECT_FALSE(Driver::Reads("as a guest"));
    Play().Tap("BtnLogin");
    // Once the town is linked, tapping the button again opens nothing.
    EXPECT_EQ(Popups(), 0);
    LogOut();

    EnterTown("Bianca");
    EXPECT_NE(User().UserID, marco);
    OpenOptions();
    BindTo("marco");
    UntilReading("belongs to another town");
    Play().Tap("BtnOk");
    // The refused link leaves Bianca a guest, and her town stays apart from Marco's.
    EXPECT_EQ(PlatformManager::Instance().LastChannel(), LgnChnID::Guest);
    LogOut();

    SignInWithGoogle("marco");
    // The sign-in at the title finds the town linked earlier. The unchanged id shows that it is
    // the same one and not a new town of that name.
    UntilReading("Marco");
    EnterTown();
    EXPECT_EQ(User().UserID, marco);
}

TEST_F(OptionsJourney, AGuestIsWarnedBeforeLoggingOutAndCanBackOut) {
    EnterTown();
    OpenOptions();
    Play().Tap("BtnLogout");
    UntilReading("lost for good");
    // Going back counts as a no: the sign-in stays valid and the logout button is still there.
    Play().Back();
    Play().Frames(5);
    EXPECT_TRUE(PlatformManager::Instance().IsPlatformValid());
    EXPECT_TRUE(Driver::Sees("BtnLogout"));
}

TEST_F(OptionsJourney, WithdrawingConsentRemovesTheAccountAndAsksAgain) {
    EnterTownIn("de");
    // Kept from before the removal, for the notice at the title and for the comparison with the
    // new town's id.
    const int removed = User().UserID;
    OpenOptions();
    Play().Tap("BtnPrivacy");
    Play().Tap("BtnDisAgree");
    Play().Tap("m_YesBtn");
    Play().Until("InputField");
    EXPECT_FALSE(Driver::Sees("m_RemoveBtn"));
    Play().Type("remove my account");
    EXPECT_FALSE(Driver::Sees("m_RemoveBtn")) << "the phrase must be written as shown";
    // Sets the whole field at once, replacing the lower-case attempt. The remove button appears
    // when the capital matches too.
    Scene::Get().Find<InputField>()->SetText("Remove my account");
    Play().Tap("m_RemoveBtn");

    // The title asks for consent again before it tells of the removal.
    Play().Tap("BtnAgree");
    UntilReading("has been removed");
    EXPECT_TRUE(Driver::Reads(Format("Your Account:{0}", removed)));
    Play().Tap("m_OkBtn");
    EnterTown("Marco");
    EXPECT_NE(User().UserID, removed);
}

TEST_F(OptionsJourney, TheLinksFollowTheCountry) {
    // Takes the address opened last, so something must have been launched before.
    const auto launched = [] { return platform::Desktop::Get().Launched.back(); };
    for (const std::string country : {"us", "kr"}) {
        SCOPED_TRACE(country);
        EnterTownIn(country);
        OpenOptions();
        EXPECT_EQ(Driver::Sees("BtnService"), country == "kr");
        EXPECT_FALSE(Driver::Sees("BtnGDPR"));
        Play().Tap("BtnCustomer");
        // The brackets and the colon of the subject must arrive percent-encoded for the address to
        // stay valid.
        EXPECT_THAT(launched(), HasSubstr("mailto:support@tessara.example?subject=TESSARA_%28UserID%3A1001%29"));
        Play().Tap("BtnPrivacy");
        EXPECT_EQ(launched(), country == "kr" ? URLData::getPrivacyLinkURL() : URLData::GDPRURL());
    }
}

TEST_F(OptionsJourney, ALanguageChangesOnlyOnYesAndIsKept) {
    EnterTown();
    OpenOptions(Page::Language);
    EXPECT_FALSE(Driver::Reads("Español"));
    // Both ways of declining, the no button and the window's close button, must leave the old
    // language selected.
    for (const char* refusal : {"BtnNo", "PopupNormal/BtnClose"}) {
        Play().Tap(Label{"日本語"});
        Play().Tap(refusal);
        EXPECT_TRUE(IsOn("ToggleLanguage1")) << refusal;
    }
    Play().Tap(Label{"日本語"});
    Play().Tap("BtnYes");
    UntilState(MainState::Title);
    EnterTown();
    OpenOptions();
    EXPECT_TRUE(Driver::Reads("ログアウト"));

    // A further start shows that the language was saved and did not just last for the session.
    Start();
    EXPECT_EQ(Main::Instance().LanguageCode, LanguageCode::ja);
}

TEST_F(OptionsJourney, ANicknameIsAskedForUntilOneIsAcceptedAndThenCoolsDown) {
    // This first town takes the name Bianca, so that Marco can be refused it later.
    EnterTown("Bianca");
    OpenOptions();
    LogOut();
    EnterTown("Marco");
    OpenOptions();
    WatchCommands();
    Play().Tap("BtnNickChange");
    // Entering the present name again closes the entry without a question or an error.
    FillIn("Marco");
    EXPECT_EQ(Popups(), 0);

    Play().Tap("BtnNickChange");
    const std::pair<std::string, std::string> refusals[] = {
        {"Bianca", TextData::GetErrorCodeText(107)},
        {"TheAdmin", "cannot contain"},
        {"가나다라마바사아자차카", "too long"},
    };
    for (const auto& [name, reason] : refusals) {
        // After a refusal the entry comes back by itself, so the loop does not tap BtnNickChange
        // again.
        FillIn(name);
        Play().Tap("BtnYes");
        UntilReading(reason);
        Play().Tap("BtnOk");
    }
    // Four names have been entered by now: the unchanged one, the taken one, the forbidden one and
    // the one that is too wide. Two commands went out.
    EXPECT_EQ(Sent("User/UserNameChange"), 2) << "too wide a name is not sent";
    // Going back does not end the asking at this point: the entry still accepts Polo.
    Play().Back();
    FillIn("Polo");
    Play().Tap("BtnYes");
    Play().Settle();
    EXPECT_EQ(Driver::TextOf("UIOption/TxtNickName"), "Polo");

    Play().Tap("BtnNickChange");
    UntilReading("change your nickname again in");
}

TEST_F(OptionsJourney, ACouponPaysOnceAndLeavingItsEntrySendsNothing) {
    EnterTown();
    PassTutorials(PortTutorial);
    OpenOptions();
    WatchCommands();
    Play().Tap("BtnCoupon");
    Play().Until("InputField");
    Play().Type("WELCOME");
    Play().Back();
    EXPECT_EQ(Sent("User/GetCooponReward"), 0);

    // A pointer to the player's own entry, so gold->Cnt follows later changes. The balance before
    // has to be copied out for the comparison.
    const ItemDataPtr gold = User().GetUserGoods(GoodsType::Gold);
    const auto before = gold->Cnt;
    Play().Tap("BtnCoupon");
    FillIn("WELCOME");
    Play().Until("PopupGetItem/BtnClose");
    const auto gained = gold->Cnt - before;
    // The window shows the amount with thousands separators, so 1000 would read 1,000.
    EXPECT_THAT(Driver::Labels(), testing::Contains(Format("{0:#,##0}", gained)));
    Play().Tap("PopupGetItem/BtnClose");

    Play().Tap("BtnCoupon");
    FillIn("WELCOME");
    Play().Until("PopupNormal/BtnOk");
    // The second use ends in an ordinary message instead of the reward window, and the gold stays
    // as it was.
    EXPECT_EQ(gold->Cnt, before + gained);
}

TEST_F(OptionsJourney, APresetPortraitIsSavedAndPreselected) {
    EnterTown();
    OpenOptions();
    // The second round confirms without choosing. The portrait stays the same just if the window
    // opened with the saved one selected.
    for (const bool choose : {true, false}) {
        Play().Tap("BtnThumbnail");
        if (choose)
            Play().Tap("BtnIcon4");
        Play().Tap("BtnOk");
        Play().Until("BtnThumbnail");
        // The button's number is not the saved index: BtnIcon4 stands for portrait 7.
        EXPECT_EQ(User().IconIdx, 7);
        EXPECT_EQ(Widget("ImgThumbnail").Get<Image>()->GetSprite()->Name, "pcs_7");
    }
}

TEST_F(OptionsJourney, TheChosenSquareOfAPhotoIsUploadedAndShown) {
    SavePicture("holiday/wide.png", 900, 300);
    // The ending in capitals must be recognised as well, and at 40 by 60 the picture is smaller
    // than the portrait made from it.
    SavePicture("tiny.PNG", 40, 60);
    WriteFile(Folder.Path / "Pictures/broken.png", "no picture");
    EnterTown();
    OpenOptions();
    WatchCommands();
    AskForPhoto("BtnAllow");
    Play().Tap(Label{"broken"});
    // The broken file is listed but cannot be used, so the gallery has to be opened once more.
    Play().Tap("BtnPickPicture");
    Play().Tap(Label{"wide"});
    Play().Back();
    // Leaving while the square is being chosen uploads nothing.
    EXPECT_EQ(Sent("User/SetIconIdx"), 0);

    Play().Tap("BtnPickPicture");
    Play().Tap(Label{"wide"});
    // The square is 300 wide at most. In the middle it would cover columns 300 to 599 and take in
    // some red, so the drag moves it into the blue half.
    Play().Drag("Stage", Vec2(1270, 100));
    Play().Tap("BtnCrop");
    Play().Until([] { return Widget("ImgThumbnail").Get<Image>()->GetSprite()->Size == Vec2(256); }, "the photo");
    EXPECT_EQ(User().IconIdx, 0);
    const Bitmap portrait = UploadedPortrait();
    // The first and last pixels are opposite corners. With both blue, the square lies wholly in
    // the right half.
    EXPECT_THAT(std::span(portrait.Pixels).first(4), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(std::span(portrait.Pixels).last(4), ElementsAre(0, 0, 255, 255));

    Play().Tap("BtnThumbnail");
    Play().Tap("BtnPickPicture");
    Play().Tap(Label{"tiny"});
    Play().Tap("BtnCrop");
    Play().Settle();
    // Two uploads count as two changes. The broken file and the abandoned choice added none.
    EXPECT_EQ(User().IconChangeCnt, 2);
    EXPECT_EQ(UploadedPortrait().Width, 256);
}

TEST_F(OptionsJourney, WithoutPermissionTheGalleryStaysShut) {
    EnterTown();
    OpenOptions();
    AskForPhoto("BtnDeny");
    // The refusal is remembered: another attempt brings the message instead of the gallery, and
    // afterwards the choice of portraits returns.
    Play().Tap("BtnPickPicture");
    UntilReading("was not allowed");
    Play().Tap("PopupNormal/BtnOk");
    Play().Until("BtnPickPicture");
}

TEST_F(OptionsJourney, SoundSettingsStopAtTheirBoundsAndAreKept) {
    EnterTown();
    OpenOptions(Page::System);
    Play().Tap("BtnSfx");
    Play().Tap("BtnSfxDown");
    // The drag ends on the button beyond the slider, and the tap after it asks for still more, yet
    // the volume stays at 1.
    Play().Drag("SliderBgm", "BtnBgmUp");
    Play().Tap("BtnBgmUp");

    Start();
    const SoundManager& sound = SoundManager::Instance();
    EXPECT_TRUE(sound.BgmOn);
    EXPECT_FALSE(sound.SfxOn);
    EXPECT_FLOAT_EQ(sound.BgmVol, 1);
    // The volume of the effects can be lowered while they are switched off, and both settings
    // outlast the new start.
    EXPECT_FLOAT_EQ(sound.SfxVol, 0.49f);
}

TEST_F(OptionsJourney, NotificationSwitchesMoveTogetherAndInKoreanEachConsentIsConfirmed) {
    using enum NotificationKind;
    constexpr int AdAgreed = 199, AdRefused = 200, NightAgreed = 227, NightRefused = 228;
    // One digit a switch, in the order of NotificationKind. The steps build on each other, so
    // their order matters. A notice names just the consents that a step changes: when everything
    // goes off from 101111, the advertising consent was off already and the night one alone is
    // confirmed. Switching everything on leaves the night consent as it was, while switching
    // advertising off takes it along.
    const struct {
        NotificationKind Tapped;
        std::string_view Switches;
        /// The lines of the confirmation, if there is one.
        std::vector<int> Notice;
    } steps[] = {
        {All, "000000", {AdRefused, NightRefused}},
        {All, "110111", {AdAgreed}},
        {Ad, "100111", {AdRefused}},
        {AdNight, "101111", {NightAgreed}},
        {All, "000000", {NightRefused}},
        {Pirate, "000001", {}},
        {Ad, "010001", {AdAgreed}},
        {All, "110111", {}},
        {AdNight, "111111", {NightAgreed}},
        {Ad, "100111", {AdRefused, NightRefused}},
    };
    Options.Settings.Locale = "ko_US";
    EnterTown();
    OpenOptions(Page::Notice);
    for (const auto& step : steps) {
        // Adds the step's index to a failure, as the same switch is tapped in several steps.
        SCOPED_TRACE(&step - steps);
        Play().Tap(Format("TogglePush{0}", static_cast<int>(step.Tapped)));
        std::string saved, shown;
        for (int i = 0; i < static_cast<int>(Max); ++i) {
            // What is saved and what the switches show are gathered separately, so a switch that
            // moves without being saved is noticed.
            saved += NotificationManager::Instance().GetNotificationKind(NotificationKind(i)) ? '1' : '0';
            shown += IsOn(Format("TogglePush{0}", i)) ? '1' : '0';
        }
        EXPECT_EQ(saved, step.Switches);
        EXPECT_EQ(shown, step.Switches);
        // Must stop the test on a mismatch, since the text below is read from a popup that has to
        // exist.
        ASSERT_EQ(Popups() == 0, step.Notice.empty());
        if (step.Notice.empty())
            continue;
        std::string lines;
        for (const int text : step.Notice)
            lines +=
                Format(TextData::GetText(TextCategory::Common, text), TimeManager::Now().ToString("yyyy.MM.dd")) + "\n";
        // Each expected line ends in a line break and the popup's text does not, so one is added
        // for the comparison.
        EXPECT_EQ(PopupManager::Instance().GetLastPopupBase()->PopupData.Msg + "\n", lines);
        // The confirmation goes away without a tap. It has to be gone before the next step, which
        // counts the open popups.
        Play().Until([] { return Popups() == 0; }, "the confirmation to go");
    }
}

} // namespace
} // namespace game
