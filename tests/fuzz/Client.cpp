#include "tests/fuzz/Client.h"

#include "app/Application.h"
#include "base/Clock.h"
#include "base/Faults.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "engine/scene/Scene.h"
#include "net/ServerData.h"
#include "net/URLData.h"
#include "shell/TitleManager.h"
#include "tests/support/KnownPlayer.h"
#include "tests/support/TableRows.h"
#include "ui/PopupManager.h"

#ifdef TESSARA_LIBFUZZER
/// libFuzzer's leak checker is linked into the program, so it reads the program's suppressions, not the engine's:
/// fontconfig links its tables by offsets, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
#endif

namespace fuzz {
namespace {

using namespace game;

app::Options OptionsIn(const std::filesystem::path& folder) {
    app::Options options;
    options.Engine.Headless = true;
    options.Settings.DataDirectory = folder;
    options.Settings.Locale = "en_US";
    // Any address keeps the built-in server from starting; this one refuses at once.
    options.Settings.ServerListUrlLive = "http://127.0.0.1:1/live";
    options.Settings.ServerListUrlDev = "http://127.0.0.1:1/dev";
    return options;
}

} // namespace

struct Client::Parts {
    Parts() : application(OptionsIn(folder.Path)) {}

    const base::TemporaryDirectory folder;
    app::Application application;
};

Client& Client::Get() {
    // Never destroyed: the process ends from inside libFuzzer, which calls no destructor in order.
    static Client* client = new Client();
    return *client;
}

Client::Client() {
    base::Log::SetEnabled(false);
    base::Clock::Hold();
    parts_ = new Parts();
    for (int frame = 0; frame < 100; ++frame) {
        const Main* main = Scene::Get().Find<Main>();
        if (main && main->State == MainState::Title)
            break;
        Frames();
    }
    TitleManager::Instance().StopAllRoutines();
    Main::Instance().State = MainState::Town;
    URLData::SelectServerData = std::make_shared<ServerData>(Json::Map());
    // The tables that the local server ships, as a download brings them.
    LoadShippedTables();
    Restart();
}

void Client::Restart() {
    // The player's own store; what the others keep of an earlier input is what a long session leaves there too.
    UserDataManager::Instance().Release();
    LogInKnownPlayer();
    base::Faults::Take();
}

void Client::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        base::Clock::Advance(base::TimeSpan::FromSeconds(0.1));
        parts_->application.GetEngine().Frame(0.1f, false);
        if (TitleManager* title = Scene::Get().Find<TitleManager>())
            title->StopAllRoutines();
    }
    PopupManager::Instance().CloseAll();
    // A caught fault is what damaged input may cause; a crash or a sanitizer's report is what may not.
    base::Faults::Take();
}

} // namespace fuzz
