#include "tests/support/GameTest.h"

#include "app/Application.h"
#include "base/Clock.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "story/StoryManager.h"
#include "tests/support/TownRoad.h"
#include "tests/support/Traffic.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

#include <mutex>
#include <set>

namespace game {

/// What the server is told to refuse and what it has been sent, which its threads and the test share.
struct GameTest::Watch {
    std::mutex Mutex;
    std::map<std::string, int> Refusals;
    std::map<std::string, int> Sent;
    /// The accounts that have been seen, and given their tutorials unless they are newcomers.
    std::set<std::int64_t> Accounts;
};

namespace {

/// The tutorials that have a story; the others are set by what they stand for.
constexpr std::int64_t StoryTutorials = (std::int64_t{1} << 16) - 1;

} // namespace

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
    // The accounts are watched from the start, unless the game plays on a server of the test's own.
    if (Options.Settings.ServerListUrlLive.empty() && Options.Settings.ServerListUrlDev.empty())
        Watched();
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

void GameTest::ReadStory() {
    Play().Settle();
    for (int taps = 0; StoryManager::instance().isPlay(); ++taps) {
        if (taps > 100)
            throw drive::DriverError("the story does not end by reading");
        Play().Wait(0.3);
        if (Driver::Sees("TapCatcher"))
            Play().Tap("TapCatcher");
        Play().Settle();
    }
}

void GameTest::PassTutorials(int last) {
    for (int tutorial = 1; tutorial <= last; ++tutorial)
        NetManager::Instance().SetTutoBit(tutorial,
                                          [](const Json& reply) { UserDataManager::Instance().RecvServerData(reply); });
    Play().Settle();
}

void GameTest::Quit() {
    driver_.reset();
    application_.reset();
    watch_.reset();
}

GameTest::Watch& GameTest::Watched() {
    if (!watch_) {
        watch_ = std::make_shared<Watch>();
        const auto traffic = Traffic::FromEnvironment();
        if (traffic)
            traffic->Watch(Server());
        Server().Intercept([watch = watch_, server = &Server(), newcomer = Newcomer,
                            traffic](const std::string& command, const Json& params) {
            if (traffic)
                traffic->Request(command, params);
            const std::scoped_lock lock(watch->Mutex);
            ++watch->Sent[command];
            // An account's first command after its login comes before any reply that shows its tutorials.
            if (const std::int64_t* user = params.IsMap() ? params["UserID"].IfInteger() : nullptr;
                user && watch->Accounts.insert(*user).second && !newcomer) {
                server->WithPlayer(static_cast<int>(*user), [](server::Call& call) {
                    call.Player.Goods.Put(server::GoodsType::TutoBit).Cnt |= StoryTutorials;
                });
            }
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
