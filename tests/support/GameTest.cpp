#include "tests/support/GameTest.h"

#include "app/Application.h"
#include "core/Main.h"
#include "shell/TitleManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace game {

GameTest::GameTest() {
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
    Play().Until([] { return Driver::Sees("Login_Guest") || Driver::Sees("BtnGameStart"); }, "the sign-in");
    if (Driver::Sees("Login_Guest")) {
        Play().Tap("Login_Guest");
        Play().Tap("BtnYes");
        Play().Until([] { return TitleManager::Instance().State == TitleState::MemberLogin; }, "the member login");
        Play().Frames(2);
        Play().Settle();
    }
    Play().Until("BtnGameStart");
}

void GameTest::EnterTown(std::string_view nickname, bool keepOpeningScreens) {
    if (!driver_ || Main::Instance().State != MainState::Title)
        Start();
    SignInAsGuest();
    Play().Tap("BtnGameStart");
    Play().Frames();
    if (PopupManager::Instance().GetPopupCnt() > 0) {
        Play().Until("InputField");
        Play().Type(nickname);
        Play().Tap("BtnOk");
    }
    Play().Until([] { return Main::Instance().State == MainState::Town; }, "the town");
    Play().Settle();
    if (keepOpeningScreens)
        return;
    PopupManager::Instance().CloseAll();
    while (UIManager::Instance().get_UIStackCount() > 0) {
        UIManager::Instance().CloseUI();
        Play().Frames();
        Play().Settle();
    }
}

void GameTest::Quit() {
    driver_.reset();
    application_.reset();
}

server::LocalServer& GameTest::Server() {
    return application_->Server();
}

} // namespace game
