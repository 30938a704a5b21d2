#pragma once

#include <functional>
#include <optional>
#include <string>

namespace server {

/// A player as the game server knows them. The chat believes this, and nothing that a client says of itself.
struct Speaker {
    int UserId = 0;
    std::string Nickname;
    int IconIdx = 0;
    int IconChangeCnt = 0;
    int Level = 0;
};

/// Gives nothing unless the token is that of the player's game session, which began at that IP address.
using FindSpeaker =
    std::function<std::optional<Speaker>(int userId, const std::string& token, const std::string& peer)>;

} // namespace server
