#include "tests/support/GameTest.h"

#include "app/Application.h"
#include "base/Clock.h"
#include "core/Main.h"
#include "server/LocalServer.h"
#include "tests/support/TownRoad.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

#include <mutex>

namespace game {

/// What the server is told to refuse and what it has been sent, which its threads and the test share.
struct GameTest::Watch {
    std::mutex Mutex;
    std::map<std::string, int> Refusals;
    std::map<std::string, int> Sent;
};

app::Options TestOptions(const std::filesystem::path& folder) {
    app::Options options;
    options.Engine.Headless = true;
    options.Settings.DataDirectory = folder;
    options.Settings.Locale = "en_US";
    return options;
}

GameTest::GameTest() {
    Clock::Hold();
    // Twice, since the first leap may cross a change to or from summer time.
    for (int leap = 0; leap < 2; ++leap)
        Clock::Advance(DateTime::From(2030, 1, 15, 9) - Clock::LocalNow());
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
    UntilState(MainState::Title);
}

void GameTest::SignInAsGuest() {
    drive::SignInAsGuest(Play());
}

void GameTest::SignInWithGoogle(std::string_view account) {
    Play().Tap("Login_Google");
    Play().Until("InputAccount");
    Play().Type(account);
    Play().Tap("BtnProviderSignIn");
}

void GameTest::FillIn(std::string_view text) {
    drive::FillIn(Play(), text);
}

void GameTest::UntilState(MainState state) {
    drive::UntilState(Play(), state);
}

void GameTest::UntilOnTop(std::string_view screen) {
    Play().Until(
        [screen] {
            const UIBase* top = UIManager::Instance().GetUIBaseNow();
            return top && top->Name == screen;
        },
        screen);
}

void GameTest::EnterTown(std::string_view nickname, bool keepOpeningScreens) {
    if (!driver_ || Main::Instance().State != MainState::Title)
        Start();
    drive::EnterTown(Play(), nickname, keepOpeningScreens);
}

void GameTest::Quit() {
    driver_.reset();
    application_.reset();
    watch_.reset();
}

GameTest::Watch& GameTest::Watched() {
    if (!watch_) {
        watch_ = std::make_shared<Watch>();
        Server().Intercept([watch = watch_](const std::string& command, const Json&) {
            const std::scoped_lock lock(watch->Mutex);
            ++watch->Sent[command];
            for (const std::string& refused : {command, std::string()}) {
                if (const auto refusal = watch->Refusals.find(refused);
                    refusal != watch->Refusals.end() && refusal->second > 0) {
                    --refusal->second;
                    return server::Fate::Refuse;
                }
            }
            return server::Fate::Serve;
        });
    }
    return *watch_;
}

void GameTest::Refuse(const std::string& command, int times) {
    Watch& watch = Watched();
    const std::scoped_lock lock(watch.Mutex);
    watch.Refusals[command] = times;
}

void GameTest::ServeAll() {
    Watch& watch = Watched();
    const std::scoped_lock lock(watch.Mutex);
    watch.Refusals.clear();
}

void GameTest::WatchCommands() {
    Watch& watch = Watched();
    const std::scoped_lock lock(watch.Mutex);
    watch.Sent.clear();
}

int GameTest::Sent(const std::string& command) {
    Play().Settle();
    Watch& watch = Watched();
    const std::scoped_lock lock(watch.Mutex);
    return watch.Sent[command];
}

server::LocalServer& GameTest::Server() {
    return application_->Server();
}

} // namespace game
