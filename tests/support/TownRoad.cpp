/*
 * Plays the way from the title into the town, mostly by taps and typed text, and clears away what
 * has opened there. EnterTown runs the steps in order: sign in, give a nickname if a popup is
 * open, wait for the town, take the rewards, close the rest. The game needs frames to react, so
 * the steps wait for a condition or let it settle before they look at the screen again.
 */
#include "tests/support/TownRoad.h"

#include "base/Format.h"
#include "core/Main.h"
#include "shell/TitleManager.h"
#include "tests/support/Driver.h"
#include "ui/PopupManager.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace drive {
using namespace game;

void UntilState(Driver& play, MainState state) {
    play.Until(
        [state] {
            // A scene without a Main counts as not there yet.
            const Main* main = Scene::Get().Find<Main>();
            return main && main->State == state;
        },
        Format("the state {0}", state));
}

void SignInAsGuest(Driver& play) {
    play.Until([] { return Driver::Sees("Login_Guest") || Driver::Sees("BtnGameStart"); }, "the sign-in");
    if (Driver::Sees("Login_Guest")) {
        play.Tap("Login_Guest");
        play.Tap("BtnYes");
        play.Until([] { return TitleManager::Instance().State == TitleState::MemberLogin; }, "the member login");
        play.Frames(2);
        play.Settle();
    }
    play.Until("BtnGameStart");
}

void EnterTown(Driver& play, std::string_view nickname, bool keepOpeningScreens) {
    SignInAsGuest(play);
    play.Tap("BtnGameStart");
    play.Frames();
    // An open popup is taken for the one that asks for a nickname; without one the nickname goes
    // unused.
    if (PopupManager::Instance().GetPopupCnt() > 0)
        FillIn(play, nickname);
    UntilState(play, MainState::Town);
    play.Settle();
    if (keepOpeningScreens)
        return;
    // Comes before the closing, since the rewards can be tapped only while their screens are open.
    TakeAttendance(play);
    PopupManager::Instance().CloseAll();
    // Closing one screen may bring up another, so the count is read afresh after each.
    while (UIManager::Instance().get_UIStackCount() > 0) {
        UIManager::Instance().CloseUI();
        play.Frames();
        play.Settle();
    }
    // The HUD that comes back puts up the pop-up offer.
    PopupManager::Instance().CloseAll();
}

void TakeAttendance(Driver& play) {
    const auto top = [] {
        const UIBase* screen = UIManager::Instance().GetUIBaseNow();
        return screen ? screen->Name : std::string();
    };
    // The errands that the town finished by itself are claimed over the calendars, one popup each.
    for (;;) {
        // The HUD may open the daily calendar only once the first tutorial's bit has come back.
        play.Settle();
        play.Wait(1);
        // The result popup lies over the calendars, so it has to go before their button is tapped.
        if (Driver::Sees("PopupQuestResult/BtnOk"))
            play.Tap("PopupQuestResult/BtnOk");
        else if (top() == "UIAttendanceCheck" || top() == "UIEvAttendanceCheck")
            play.Tap(top() + "/BtnOk");
        else
            return;
    }
}

void CloseErrandPopups(Driver& play) {
    // Settling before each look gives the next popup time to come up; otherwise the loop could end
    // too early.
    for (play.Settle(); Driver::Sees("PopupQuestResult/BtnOk"); play.Settle())
        play.Tap("PopupQuestResult/BtnOk");
}

void FillIn(Driver& play, std::string_view text) {
    play.Until("InputField");
    play.Type(text);
    play.Tap("BtnOk");
}

} // namespace drive
