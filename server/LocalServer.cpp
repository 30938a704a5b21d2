/*
 * Builds the game, chat and web servers as one unit on a single set of options, and hands each
 * public call to the one of them that does the work.
 */
#include "server/LocalServer.h"

#include "base/Format.h"
#include "server/chat/ChatServer.h"
#include "server/frame/GameServer.h"
#include "server/web/Addresses.h"
#include "server/web/WebServer.h"

namespace server {

struct LocalServer::Parts {
    // The initialisers read the member `Options`, since the parameter has been moved from by then.
    explicit Parts(ServerOptions options)
        : Options(std::move(options)), Game(Options),
          Chat(Options, [this](int userId, const std::string& token,
                               const std::string& peer) { return Game.FindSpeaker(userId, token, peer); }),
          Web(Options, Game, Chat.Port()) {}

    // The order matters: Chat keeps a reference to Options and looks speakers up in Game, and Web
    // needs Chat's port. Destruction runs backwards, so the chat thread is joined before Game
    // goes.
    const ServerOptions Options;
    GameServer Game;
    ChatServer Chat;
    WebServer Web;
};

LocalServer::LocalServer(ServerOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {}

LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return parts_->Web.Port();
}

int LocalServer::ChatPort() const {
    return parts_->Chat.Port();
}

std::string LocalServer::WebUrl() const {
    // Takes the port from Web, as the one in the options may be 0.
    return base::Format("http://{0}:{1}", parts_->Options.Host, Port());
}

std::string LocalServer::ServerListUrl() const {
    return WebUrl() + Addresses::LiveServerList;
}

void LocalServer::AnnounceMaintenance(std::string message, base::TimeSpan duration) {
    parts_->Game.AnnounceMaintenance(std::move(message), duration);
}

void LocalServer::RequireVersion(int minorVersion) {
    parts_->Game.RequireVersion(minorVersion);
}

void LocalServer::Intercept(Interceptor interceptor) {
    parts_->Web.Intercept(std::move(interceptor));
}

void LocalServer::FilterReplies(ReplyFilter filter) {
    parts_->Web.FilterReplies(std::move(filter));
}

// An empty function ends the watching. The watcher runs under the lock that this call takes, so it
// must not call this itself.
void LocalServer::WatchChat(std::function<void(const std::string& payload)> watcher) {
    parts_->Chat.Watch(std::move(watcher));
}

void LocalServer::WithPlayer(int userId, const std::function<void(Call&)>& action) {
    parts_->Game.WithPlayer(userId, action);
}

} // namespace server
