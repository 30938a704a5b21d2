#pragma once

#include "base/DateTime.h"
#include "base/Json.h"
#include "server/ServerOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace server {

struct Call;

/// What becomes of a command that an interceptor has seen.
enum class Fate {
    Serve,
    Refuse,    ///< Answered with `Code::NotAllowed`, without being run.
    CutBefore, ///< The connection is cut and the command is not run.
    CutAfter,  ///< The command is run and saved, but the connection is cut in place of the reply.
};

/// Sees every command, such as "Build/MakeBuild" or "Base/GetServerList", one at a time and on the server's threads.
using Interceptor = std::function<Fate(const std::string& command, const base::Json& params)>;

/// Sees the text of every reply before it is sent, and may change it. It is called as an interceptor is.
using ReplyFilter = std::function<void(const std::string& command, std::string& reply)>;

/// The game server and the chat server, which run on threads of their own for as long as this object lives.
/// Its operations are for any thread.
class LocalServer {
public:
    /// Listens on return. Throws when the tables are unsound, or the port or the data folder is in use.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    int Port() const;
    int ChatPort() const;
    /// Scheme, host and port, without a final slash: the host of the terms, privacy and community pages.
    std::string WebUrl() const;
    std::string ServerListUrl() const;

    /// The server list announces this until the time is over.
    void AnnounceMaintenance(std::string message, base::TimeSpan duration);
    /// Clients with a lower minor version must update.
    void RequireVersion(int minorVersion);
    void Intercept(Interceptor interceptor);
    void FilterReplies(ReplyFilter filter);
    /// Sees the payload of every chat frame that is sent, on the chat's thread.
    void WatchChat(std::function<void(const std::string& payload)> watcher);

    /// Reads or changes a player in one transaction, as a command would. A client learns of it at its next login.
    void WithPlayer(int userId, const std::function<void(Call&)>& action);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace server
