#pragma once

#include "core/Game.h"

namespace game {

/// `Close` announces maintenance.
NAMED_ENUM(ServerStatus, Good, Close);

/// The game server that the server list chose for this client.
class ServerData {
public:
    /// From the "Data" object of the server list's reply.
    explicit ServerData(const Json& datas);

    /// The maintenance is over.
    bool ServerCheckComplete() const;

    int Idx = 0;
    ServerStatus Status = ServerStatus::Good;
    /// The maintenance message.
    std::string Msg;
    /// When the maintenance ends.
    DateTime ServerCheckTime;
    /// The base of every command's address, scheme and port included.
    std::string WebServerIp;
    std::string ChatServerIp;
    int ChatServerPort = 0;
    /// The client version that this server treats as its test version.
    int TestVer = 0;
    DateTime ServerTime;
};

} // namespace game
