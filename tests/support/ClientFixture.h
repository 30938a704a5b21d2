#pragma once

#include "app/Application.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "engine/canvas/EventSystem.h"
#include "net/URLData.h"
#include "shell/TitleManager.h"
#include "tests/support/Eventually.h"
#include "tests/support/GameTest.h"
#include "tests/support/KnownPlayer.h"
#include "ui/PopupBase.h"

#include <gmock/gmock.h>

namespace game {

/// Holds time at nine in the morning of today, so that the HUD's hourly windows, such as the visit reward's, stay shut
/// whatever the hour the tests run at.
struct MorningClock {
    MorningClock() {
        Clock::Hold();
        const DateTime now = Clock::LocalNow();
        Clock::Advance(now.Date().AddHours(9) - now);
    }
};

/// The real client with a player logged in, but with the title sequence held back, so that the wire carries only what
/// the test sends. Time moves only in `Pass`.
class ClientFixture : public testing::Test {
protected:
    ClientFixture() {
        Until([] {
            const Main* main = Scene::Get().Find<Main>();
            return main && main->State == MainState::Title;
        });
        TakeRestart();
        URLData::SelectServerData = std::make_shared<ServerData>(Json::Map());
    }

    void Frames(int count, float secondsEach = 0) {
        for (int i = 0; i < count; ++i) {
            Clock::Advance(TimeSpan::FromSeconds(secondsEach));
            application_.GetEngine().Frame(secondsEach, false);
            if (TitleManager* title = Scene::Get().Find<TitleManager>())
                title->StopAllRoutines();
        }
    }
    void Pass(double seconds) { Frames(RoundToInt(seconds * 10), 0.1f); }
    void Until(const std::function<bool()>& condition) {
        if (!Eventually(condition, [this] { Frames(1); }))
            throw std::runtime_error("Waited in vain");
    }

    /// Whether the client has gone back to the title; if so, the player is logged in again.
    static bool TakeRestart() {
        if (std::exchange(Main::Instance().State, MainState::Town) == MainState::Town)
            return false;
        TitleManager::Instance().StopAllRoutines();
        LogInKnownPlayer();
        return true;
    }
    static void Restart() {
        Main::Instance().ApplicationRestart();
        TakeRestart();
    }

    static PopupBase* TopPopup() { return PopupManager::Instance().GetLastPopupBase(); }
    static std::string PopupText() { return TopPopup() ? TopPopup()->PopupData.Msg : ""; }
    static bool IsInterfaceLive() { return EventSystem::Current()->Enabled(); }

private:
    app::Options MakeOptions() const {
        app::Options options = TestOptions(folder_.Path);
        // Any address keeps the built-in server from starting.
        options.Settings.ServerListUrlLive = "http://127.0.0.1:1/live";
        options.Settings.ServerListUrlDev = "http://127.0.0.1:1/dev";
        return options;
    }

    // Before the client starts.
    const MorningClock clock_;
    const TemporaryDirectory folder_;
    app::Application application_{MakeOptions()};
};

} // namespace game
