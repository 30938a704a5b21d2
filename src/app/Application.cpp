#include "app/Application.h"

#include "app/CommandLine.h"

#include "core/MyDebug.h"
#include "engine/canvas/Canvas.h"
#include "engine/host/Window.h"
#include "net/URLData.h"
#include "server/LocalServer.h"
#include "shell/NativeBinding.h"

#include <future>
#include <malloc.h>
#include <stdexcept>
#include <unistd.h>

namespace app {
namespace {

namespace fs = std::filesystem;

/// The folder holds the login secret, so a new one is its owner's alone.
game::SettingValues WithDataFolder(const game::SettingValues& settings) {
    const fs::path& folder = settings.DataDirectory;
    std::error_code error;
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error("cannot write to the data folder " + folder.string());
    return settings;
}

/// Starts the built-in server if no other is named. It reads its tables and its state on a thread of its own, while
/// the window opens and the graphics driver starts, which take as long.
std::future<std::unique_ptr<server::LocalServer>> StartServer(const game::SettingValues& settings) {
    if (!settings.ServerListUrlLive.empty() || !settings.ServerListUrlDev.empty()) {
        std::promise<std::unique_ptr<server::LocalServer>> none;
        none.set_value(nullptr);
        return none.get_future();
    }
    return std::async(std::launch::async, [options = server::ServerOptions{
                                               .DataFolder = settings.DataDirectory / "server",
                                               .WelcomeMessage = settings.ChatWelcomeMessage,
                                               .HelloMessage = settings.ChatHelloMessage,
                                               .StoreKey = settings.StoreKey,
                                               .StaticMapKey = settings.StaticMapKey,
                                           }] { return std::make_unique<server::LocalServer>(options); });
}

/// Points the addresses that are unset at the local server, if there is one, or at the other channel's.
void PointAddresses(game::SettingValues& settings, const server::LocalServer* local) {
    const auto fallBack = [](std::string& address, const std::string& fallback) {
        if (address.empty())
            address = fallback;
    };
    if (local)
        settings.ServerListUrlLive = local->ServerListUrl();
    fallBack(settings.ServerListUrlLive, settings.ServerListUrlDev);
    fallBack(settings.ServerListUrlDev, settings.ServerListUrlLive);

    const std::string& list = settings.ServerListUrlLive;
    const std::string origin = list.substr(0, list.find('/', list.find("//") + 2));
    fallBack(settings.WebServerUrl, origin);
    fallBack(settings.WebPageHost, origin);
    fallBack(settings.CommunityUrl, origin);
    fallBack(settings.StaticMapUrl, origin);
}

platform::DesktopOptions DesktopOptionsOf(const Options& options) {
    return {
        .DataFolder = options.Settings.DataDirectory,
        .Headless = options.Engine.Headless || options.Engine.Window.Offscreen,
        .Locale = options.Settings.Locale,
        .Country = options.Settings.Country,
        .PicturesFolder = options.PicturesFolder,
        .AdFailure = options.AdFailure,
        .Location = LocationSource(options),
        .StoreKey = options.Settings.StoreKey,
    };
}

engine::EngineOptions EngineOptionsOf(const Options& options) {
    engine::EngineOptions engine = options.Engine;
    // The title's picture is the first thing drawn, at the scale of the interface's canvas: its page is read while the
    // window opens.
    const engine::WindowOptions& window = options.Engine.Window;
    engine.AtlasesAhead = {{"Title", engine::Canvas::FitScale(engine::Vec2(window.Width, window.Height))}};
    engine.Window.Title = "Tessara";
    engine.Window.Icon = base::AssetDirectory() / "Icon.png";
    engine.PreferencesFile = options.Settings.DataDirectory / "preferences.db";
    return engine;
}

} // namespace

Application::BeforeThreads::BeforeThreads() {
    // The allocator gives each thread that meets another in it a heap of its own, up to eight a core, and each keeps
    // what its thread freed. The driver's rasteriser has a thread a core, and every page is read on a thread of its
    // own: in the biggest town that kept some 8 MiB more resident, for no time that the frames showed.
    mallopt(M_ARENA_MAX, 2);
    engine::Window::ChooseDriverSettings();
}

Application::Application(const Options& options)
    : settings_(WithDataFolder(options.Settings)), startingServer_(StartServer(settings_)),
      services_(DesktopOptionsOf(options)), engine_(EngineOptionsOf(options)) {
    server_ = startingServer_.get();
    PointAddresses(settings_, server_.get());
    game::URLData::Reset();
    game::NativeBinding::Reset();
    game::MyDebug::debugging = false;
    if (!engine::Resources::Get().LoadScene("Boot"))
        throw std::runtime_error("the game's assets are not in " + base::AssetDirectory().string());
}

Application::~Application() = default;

server::LocalServer& Application::Server() {
    if (!server_)
        throw std::logic_error("the game plays on another server");
    return *server_;
}

} // namespace app
