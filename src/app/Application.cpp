#include "app/Application.h"

#include "core/MyDebug.h"
#include "net/URLData.h"
#include "server/LocalServer.h"
#include "shell/NativeBinding.h"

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

/// Starts the built-in server if no other is named, and points the addresses that are unset at it.
std::unique_ptr<server::LocalServer> StartServer(game::SettingValues& settings) {
    const auto fallBack = [](std::string& address, const std::string& fallback) {
        if (address.empty())
            address = fallback;
    };
    std::unique_ptr<server::LocalServer> local;
    if (settings.ServerListUrlLive.empty() && settings.ServerListUrlDev.empty()) {
        local = std::make_unique<server::LocalServer>(server::ServerOptions{
            .DataFolder = settings.DataDirectory / "server",
            .WelcomeMessage = settings.ChatWelcomeMessage,
            .HelloMessage = settings.ChatHelloMessage,
        });
        settings.ServerListUrlLive = local->ServerListUrl();
    }
    fallBack(settings.ServerListUrlLive, settings.ServerListUrlDev);
    fallBack(settings.ServerListUrlDev, settings.ServerListUrlLive);

    const std::string& list = settings.ServerListUrlLive;
    const std::string origin = list.substr(0, list.find('/', list.find("//") + 2));
    fallBack(settings.WebServerUrl, origin);
    fallBack(settings.WebPageHost, origin);
    fallBack(settings.CommunityUrl, origin);
    return local;
}

platform::DesktopOptions DesktopOptionsOf(const Options& options) {
    return {
        .DataFolder = options.Settings.DataDirectory,
        .Headless = options.Engine.Headless || options.Engine.Window.Offscreen,
        .Locale = options.Settings.Locale,
        .Country = options.Settings.Country,
        .PicturesFolder = options.PicturesFolder,
        .AdFailure = options.AdFailure,
    };
}

engine::EngineOptions EngineOptionsOf(const Options& options) {
    engine::EngineOptions engine = options.Engine;
    engine.Window.Title = "Tessara";
    engine.Window.Icon = base::AssetDirectory() / "Icon.png";
    engine.PreferencesFile = options.Settings.DataDirectory / "preferences.db";
    return engine;
}

} // namespace

Application::Application(const Options& options)
    : settings_(WithDataFolder(options.Settings)), server_(StartServer(settings_)),
      services_(DesktopOptionsOf(options)), engine_(EngineOptionsOf(options)) {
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
