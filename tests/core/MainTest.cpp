/*
 * Exercises the main object in a running game: the choice of language, managers made on demand,
 * name checks, the back key and the restart. The back key test depends on the order in which
 * layers were opened. The restart test first fills the state that must be cleared and then looks
 * at what is left.
 */
#include "core/Main.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/Preferences.h"
#include "shell/hud/UIHud.h"
#include "tests/support/GameTest.h"
#include "town/BuildingManager.h"
#include "town/panel/UIBuildingState.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using MainTest = GameTest;

TEST_F(MainTest, TheSavedLanguageWinsOverTheSystemsAndClosedOnesBecomeEnglish) {
    // The saved number is the enum's value, so 0 is ko and wins over a Japanese system. 7 and -1
    // are no open language and become en, as does a system locale without a match.
    const struct {
        const char* Locale;
        std::optional<int> Saved;
        LanguageCode Chosen;
    } cases[] = {
        {"ja_JP.UTF-8", {}, LanguageCode::ja}, {"zh_HK", {}, LanguageCode::zh_tw}, {"fr_FR", {}, LanguageCode::en},
        {"ja_JP", 0, LanguageCode::ko},        {"ja_JP", 7, LanguageCode::en},     {"ja_JP", -1, LanguageCode::en},
    };
    for (const auto& c : cases) {
        Options.Settings.Locale = c.Locale;
        Start();
        Preferences& saved = Preferences::Get();
        // InitLanguage writes its choice back, so the key must be deleted for a case that expects
        // nothing saved.
        c.Saved ? saved.SetInt("LanguageCode", *c.Saved) : saved.DeleteKey("LanguageCode");
        Main::Instance().InitLanguage();
        EXPECT_EQ(Main::Instance().LanguageCode, c.Chosen) << c.Locale;
        EXPECT_EQ(saved.GetInt("LanguageCode", -1), static_cast<int>(c.Chosen)) << c.Locale;
    }
}

TEST_F(MainTest, AManagerMadeOnFirstUseStandsUnderTheRootUninitialised) {
    // Declared inside the test, so nothing else can have created it before the first Instance
    // call.
    struct Latecomer : Singleton<Latecomer> {};
    Start();
    const Latecomer& manager = Latecomer::Instance();
    EXPECT_EQ(&Latecomer::Instance(), &manager);
    EXPECT_EQ(manager.GetNode().Name, "Latecomer");
    EXPECT_EQ(manager.GetNode().Parent(), Main::Instance().ManagersTrasnform.Get());
    EXPECT_FALSE(manager.IsInit);
}

TEST_F(MainTest, ARefusedNameIsExplained) {
    EnterTown();
    // Five Korean characters take 15 bytes in UTF-8 and still pass a limit of 5, so bytes are not
    // what is counted.
    EXPECT_TRUE(TextData::checkNickStr("마르코폴로", 2, 5));
    EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 0);
    // Three emoji are refused as too long: each takes two UTF-16 units, which makes 6. "a b" has a
    // valid length, so only the space can be at fault.
    const std::pair<const char*, const char*> cases[] = {
        {"#", "2 to 5"}, {"🙂🙂🙂", "2 to 5"}, {"a b", "spaces"}};
    for (const auto& [name, reason] : cases) {
        EXPECT_FALSE(TextData::checkNickStr(name, 2, 5));
        Play().Until("BtnOk");
        EXPECT_TRUE(Driver::Reads(reason)) << name;
        // Closes the popup so that the next case cannot match this one's text.
        Play().Tap("BtnOk");
    }
}

struct MainInTownTest : GameTest {
    void SetUp() override { EnterTown(); }
};

TEST_F(MainInTownTest, TheBackKeyTakesOneLayerAtATime) {
    const UIManager& ui = UIManager::Instance();
    const PopupManager& popups = PopupManager::Instance();
    // Opens the building's panel first and the popup over it, so the back key should close them in
    // reverse.
    Play().Tap(BuildingManager::Instance().GetBuilding(ItemType::Decos, 1)->GetNode());
    PopupNormal::Tell("Hello");

    Play().Back();
    EXPECT_EQ(popups.GetPopupCnt(), 0);
    EXPECT_TRUE(ui.BuildingState->IsActive());
    Play().Back();
    EXPECT_FALSE(ui.BuildingState->IsActive());
    // Asking to quit comes only with a further press, once no layer is left.
    EXPECT_FALSE(popups.bOpenAppQuit());
    Play().Back();
    EXPECT_TRUE(popups.bOpenAppQuit());
}

TEST_F(MainInTownTest, ARestartLeavesNothingOfTheTown) {
    Main& main = Main::Instance();
    main.reset_IconScale(430);
    // Both flags are raised, but only the notice flag is lowered by the restart; the package flag
    // is expected to stay.
    main.CheckNoticePopOpen = main.CheckPopupPackageOpen = true;
    UserDataManager::Instance().UserID = 1001;
    PopupNormal::Tell("Hello");
    // Without music playing here, the silence checked at the end would prove nothing.
    ASSERT_NE(Audio::Get().Music(), "");

    main.ApplicationRestart();
    // The size of 430 given before the restart must not influence the scale now worked out for 55.
    main.reset_IconScale(55);

    EXPECT_EQ(main.State, MainState::Title);
    EXPECT_EQ(main.resetIconScale(), Vec3(2));
    EXPECT_FALSE(main.CheckNoticePopOpen);
    EXPECT_TRUE(main.CheckPopupPackageOpen);
    EXPECT_EQ(UserDataManager::Instance().UserID, 0);
    EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 0);
    EXPECT_FALSE(UIManager::Instance().Hud);
    EXPECT_EQ(UIManager::Instance().GetUIBaseNow()->Name, "UITitle");
    EXPECT_EQ(Audio::Get().Music(), "");
}

} // namespace
} // namespace game
