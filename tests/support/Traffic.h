#pragma once

#include "base/Json.h"
#include "server/LocalServer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace game {

/// With TESSARA_RECORD=DIR, keeps what a local server is sent and sends, one file each, named by its contents, as the
/// fuzz targets read them: requests in DIR/request, design tables in DIR/tables, the other replies in DIR/reply and
/// chat frames in DIR/chat. A player's token becomes "SESSION".
class Traffic {
public:
    /// Nothing when the variable is not set.
    static std::optional<Traffic> FromEnvironment() {
        const char* folder = std::getenv("TESSARA_RECORD");
        return folder ? std::optional(Traffic(folder)) : std::nullopt;
    }

    /// Records the server's replies and chat frames from now on.
    void Watch(server::LocalServer& server) const {
        server.FilterReplies([traffic = *this](const std::string& command, std::string& reply) {
            traffic.Keep(command == "Info/GetReferenceDB" ? "tables" : "reply", reply);
        });
        server.WatchChat([traffic = *this](const std::string& payload) {
            const auto length = static_cast<std::uint32_t>(payload.size());
            traffic.Keep(
                "chat", std::string{'t', 's', char(length), char(length >> 8), char(length >> 16), char(length >> 24)} +
                            payload);
        });
    }

    void Request(const std::string& command, const base::Json& params) const {
        base::Json kept = params;
        if (kept.IsMap() && kept.Has("LgnToken"))
            kept.Set("LgnToken", "SESSION");
        Keep("request", command + "\n" + kept.Dump());
    }

private:
    explicit Traffic(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Keep(const std::string& kind, const std::string& bytes) const {
        const std::filesystem::path folder = folder_ / kind;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / std::to_string(std::hash<std::string>()(bytes)), std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
};

} // namespace game
