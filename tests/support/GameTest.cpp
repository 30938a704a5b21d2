#include "tests/support/GameTest.h"

#include "app/Application.h"
#include "base/Clock.h"
#include "core/Main.h"
#include "tests/support/TownRoad.h"

namespace game {

GameTest::GameTest() {
    Clock::Hold();
    // Twice, since the first leap may cross a change to or from summer time.
    for (int leap = 0; leap < 2; ++leap)
        Clock::Advance(DateTime::From(2030, 1, 15, 9) - Clock::LocalNow());
    Options.Engine.Headless = true;
    Options.Settings.DataDirectory = Folder.Path;
    Options.Settings.Locale = "en_US";
}

GameTest::~GameTest() {
    // A picture of where a failed test ended says more than its message.
    if (const char* folder = std::getenv("TESSARA_PICTURES"); folder && driver_ && HasFailure()) {
        const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
        driver_->Shot(std::filesystem::path(folder) / Format("failed-{0}.png", test.name()));
    }
}

void GameTest::Start() {
    Quit();
    application_ = std::make_unique<app::Application>(Options);
    driver_.emplace(application_->GetEngine());
    driver_->Until(
        [] {
            const Main* main = Scene::Get().Find<Main>();
            return main && main->State == MainState::Title;
        },
        "the title");
}

void GameTest::SignInAsGuest() {
    drive::SignInAsGuest(Play());
}

void GameTest::EnterTown(std::string_view nickname, bool keepOpeningScreens) {
    if (!driver_ || Main::Instance().State != MainState::Title)
        Start();
    drive::EnterTown(Play(), nickname, keepOpeningScreens);
}

void GameTest::Quit() {
    driver_.reset();
    application_.reset();
}

server::LocalServer& GameTest::Server() {
    return application_->Server();
}

} // namespace game
