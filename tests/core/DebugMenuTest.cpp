/*
 * Drives the hidden debug menu through simulated touches in a running game, signed in as a guest.
 * A stroke through a three by three grid of screen cells is compared with the unlock code, and the
 * current DebugCheckType decides what a match does. The tests then use the menu's buttons and
 * check the log it collects.
 */
#include "core/DebugManager.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "net/URLData.h"
#include "tests/support/GameTest.h"
#include "tests/support/Script.h"
#include "ui/popups/PopupNormal.h"

#include <iostream>

namespace game {
namespace {

struct DebugMenuTest : GameTest {
    void SetUp() override {
        Options.Settings.DebugUnlockSequence = Code;
        Start();
        SignInAsGuest();
    }

    /// Draws one stroke through the screen's very corners and edges.
    void Stroke(const std::string& cells) {
        // Cells are numbered 1 to 9, three to a row. For '6' the column is 5 % 3 = 2 and the row 5
        // / 3 = 1, which gives (1, 0.5) of the screen. Subtracting one pixel from the size keeps
        // the outer cells on the screen.
        const auto place = [](char cell) {
            return Vec2((cell - '1') % 3, (cell - '1') / 3) / 2.0f * (Screen::Get().Size() - 1.0f);
        };
        Input::Get().Press(0, place(cells.front()));
        for (const char cell : cells) {
            Input::Get().Move(0, place(cell));
            // The game reads the finger once per frame, so each cell needs frames of its own
            // before the finger moves on.
            Play().Frames(2);
        }
        Input::Get().Release(0, place(cells.back()));
        Play().Frames(2);
    }

    void OpenMenu() {
        // Set before the stroke, because a match under another type does not open the menu.
        DebugManager::Instance().set_DebugCheckType(DebugCheckType::DebugMode);
        Stroke(Code);
    }

    // Each step goes to a neighbouring cell, so the path touches no cell in between. Cells may
    // repeat, as 3, 6 and 8 do.
    const std::string Code = "369874123658";
};

TEST_F(DebugMenuTest, OnTheTitleOnlyTheExactStrokeLiftsTheMaintenanceCheck) {
    // One cell too many, then the first and the second half. The halves together make up the code,
    // but the finger lifts between them.
    for (const std::string& wrong : {Code + "9", Code.substr(0, 6), Code.substr(6)})
        Stroke(wrong);
    DebugManager::Instance().set_DebugCheckType(DebugCheckType::None);
    Stroke(Code);
    EXPECT_FALSE(Main::Instance().passServerCheck);

    DebugManager::Instance().set_DebugCheckType(DebugCheckType::PassServerCheck);
    Stroke(Code);
    EXPECT_TRUE(Main::Instance().passServerCheck);
    EXPECT_FALSE(Driver::Reads("DebugLog"));
}

TEST_F(DebugMenuTest, AScriptCanDrawTheDefaultCode) {
    // Replaces the code set by the fixture with the built-in default, which the script below draws
    // in a single drag.
    Settings::Get().DebugUnlockSequence = SettingValues().DebugUnlockSequence;
    DebugManager::Instance().set_DebugCheckType(DebugCheckType::DebugMode);
    drive::RunCommand(Play(), "drag 200 600 to 1080 600 to 1080 120 to 200 120 to 200 600 to 640 600 to 640 120",
                      std::cout);
    Play().Until(Label{"DebugLog"});
}

TEST_F(DebugMenuTest, ShowsTheLogAndSwitchesTheServer) {
    OpenMenu();
    Play().Tap(Label{"FPS:False"});
    Play().Tap(Label{"Log:False"});
    MyDebug::Log("a line for the testers");
    Play().Tap(Label{"DebugLog"});
    Play().Until(Label{"Back"});
    EXPECT_TRUE(Driver::Reads("a line for the testers"));
    Play().Tap(Label{"Back"});

    // The field takes four digits, so the fifth one typed is dropped.
    Play().Tap(Label{"28"});
    Play().Type("40000");
    Play().Until(Label{"4000"});

    // Raised beforehand so that the check below can show that switching the server clears it.
    Main::Instance().CheckNoticePopOpen = true;
    Play().Tap(Label{"IsLive:True"});
    Play().Frames();
    EXPECT_FALSE(URLData::ProductVersion);
    EXPECT_FALSE(Main::Instance().CheckNoticePopOpen);
    EXPECT_FALSE(Driver::Reads("DebugLog"));
    // The frame rate display, switched on earlier, stays on the screen after the menu has closed.
    EXPECT_THAT(Driver::Labels(), testing::Contains(testing::ContainsRegex("ms \\([0-9]+ fps\\)")));
}

TEST_F(DebugMenuTest, TapsDoNotFallThroughTheMenu) {
    bool answered = false;
    PopupNormal::Tell("Hello", [&](auto&&...) { answered = true; });
    Play().Until("BtnOk");
    // Taken while the popup is still uncovered; the later taps go to this bare point, whatever
    // lies on top of it.
    const Vec2 button = drive::AimAt("BtnOk").Point.value();
    OpenMenu();
    Play().Tap(button);
    Play().Tap(Label{"Close"});
    EXPECT_FALSE(answered);
    Play().Tap(button);
    EXPECT_TRUE(answered);
}

TEST_F(DebugMenuTest, TheLogIsCutBetweenCharactersAndKeepsTheNewest) {
    std::string older;
    for (int i = 0; i < 3000; ++i)
        older += "배";
    const std::string newer(3000, 'n');
    DebugManager::Instance().Log(older);
    DebugManager::Instance().Log(newer);
    // The newest entry comes first. 3000 letters, a line break and 999 of the older characters
    // make 4000; each of the latter takes three bytes, hence 999 * 3.
    EXPECT_EQ(DebugManager::Instance().CollectedLog(), newer + "\n" + older.substr(0, 999 * 3));
}

} // namespace
} // namespace game
