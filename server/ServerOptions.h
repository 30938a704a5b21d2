#pragma once

#include "base/Files.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace server {

struct ServerOptions {
    /// Holds all the server's state, and is made when missing. One server at a time can use it.
    std::filesystem::path DataFolder;
    std::filesystem::path TablesFolder = base::AssetDirectory() / "Tables";
    std::filesystem::path PagesFolder = base::AssetDirectory() / "Pages";

    /// The binned shorelines that the map pictures are drawn from.
    std::filesystem::path GeographyFolder = "/usr/share/gmt-gshhg";

    std::string Host = "127.0.0.1";
    /// 0 takes the port that this data folder had before if it is free, and any other if not. Clients cache pictures
    /// by their address.
    int Port = 0;
    int ChatPort = 0; ///< 0 takes any.

    /// What the chat server says first, and what it expects in answer.
    std::string WelcomeMessage = "TESSARA-CHAT-WELCOME";
    std::string HelloMessage = "TESSARA-CHAT-HELLO-1";
    /// Checks the signatures of the desktop store's receipts. The clients' store must sign with the same.
    std::string StoreKey = "tessara-desktop-store-2024";
    /// The key that pictures of the map are asked for with. The clients must send the same.
    std::string StaticMapKey = "tessara-local-map-2024-0a1b2c3d4e5f6a7b";

    /// How long a request may take to arrive whole, headers and body, and its reply to leave.
    std::chrono::milliseconds RequestTime{10'000};
    /// How long a chat connection may take to say hello and log in, and how long a player may then send nothing: a
    /// client sends a heartbeat after 120 s.
    std::chrono::milliseconds ChatLoginTime{10'000};
    std::chrono::milliseconds ChatSilenceTime{300'000};
};

} // namespace server
