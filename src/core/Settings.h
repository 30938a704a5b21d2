#pragma once

#include "core/Game.h"
#include "engine/Service.h"

#include <filesystem>
#include <string>

namespace game {

/// What a deployment chooses. Each has its name in the settings file in app/CommandLine.cpp, and in docs/settings.md.
struct SettingValues {
    /// Holds the preferences and the downloaded pictures.
    std::filesystem::path DataDirectory;
    /// The locale that decides the language until the player chooses one, such as "ko_KR"; empty for the system's.
    std::string Locale;
    /// The two-letter code that decides which terms are asked for; empty for the locale's.
    std::string Country;
    /// Twelve cells of a 3 x 3 grid (1 is bottom left, 9 top right) which, drawn in one stroke, unlock the debug menu.
    std::string DebugUnlockSequence = "123698741258";

    /// The full addresses of the two channels' server lists.
    std::string ServerListUrlLive;
    std::string ServerListUrlDev;
    /// The development web server.
    std::string WebServerUrl;
    /// Scheme and host of the terms, privacy and purchase-warning pages.
    std::string WebPageHost;
    std::string CommunityUrl;
    std::string SupportEmail = "support@tessara.example";
    /// The texts that open a chat connection: the server sends the first, and the client answers with the second.
    std::string ChatWelcomeMessage = "TESSARA-CHAT-WELCOME";
    std::string ChatHelloMessage = "TESSARA-CHAT-HELLO-1";

    std::string SignInWebClientId;
    /// Signs in with a made-up id instead of the identity service.
    bool EditorSignIn = false;

    /// Signs the receipts of the desktop's store. The game server checks them with its own setting of the same name.
    std::string StoreKey = "tessara-desktop-store-2024";

    std::string AdApplicationId;
    std::string RewardedAdUnitId;
    std::string InterstitialAdUnitId;

    /// Where the desktop says that it is, "latitude,longitude"; empty for a device whose location is off.
    std::string Location;

    /// The location map's picture service. Keys are never shown or logged.
    std::string StaticMapUrl;
    /// The game server's own map checks it with its setting of the same name.
    std::string StaticMapKey = "tessara-local-map-2024-0a1b2c3d4e5f6a7b";
    /// The service behind a fixed, stand-alone map picture.
    std::string RasterMapUrl;
    std::string RasterMapKeyId;
};

/// The settings in force.
struct Settings : Service<Settings>, SettingValues {
    explicit Settings(SettingValues values = {}) : SettingValues(std::move(values)) {}
};

} // namespace game
