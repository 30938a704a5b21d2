#pragma once

#include "server/frame/Param.h"
#include "server/frame/Request.h"
#include "server/frame/Tables.h"
#include "server/state/Player.h"

#include <random>

namespace server {

class Store;

/// What the operator tells clients before they log in.
struct Announcements {
    int RequiredVersion = 1;
    std::string MaintenanceMessage;
    base::DateTime MaintenanceEnd;
};

/// What the handler of a command that needs no login works with.
struct PublicCall {
    const server::Request& Request;
    const Param Params;
    const server::Tables& Tables;
    const server::Announcements& Announcements;
    /// Signs the receipts of the clients' store.
    const std::string& StoreKey;
    server::Store& Store;
    std::mt19937& Random;
    /// The server's time, in whole seconds.
    const base::DateTime Now;
    base::Json Reply = base::Json::Map();

    /// Puts the whole of a section into the reply, changed or not.
    void Send(const Section& section) { Reply.Set(section.Name, section.Whole()); }
    /// Makes the client set its clock.
    void SendTime() { Reply.Set("ServerTime", TimeText(Now)); }
};

/// A command of a player whose token has been checked. Whatever it changes in `Player` is saved and added to the reply.
struct Call : PublicCall {
    server::Player& Player;
};

} // namespace server
