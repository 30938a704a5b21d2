#pragma once

#include "server/ServerOptions.h"
#include "server/chat/Speaker.h"
#include "server/frame/Call.h"
#include "server/frame/Commands.h"
#include "server/state/Store.h"

#include <functional>
#include <mutex>

namespace server {

/// Runs commands one at a time, each in a transaction of its own. Its operations are for any thread.
class GameServer {
public:
    explicit GameServer(const ServerOptions& options);

    /// Always gives a reply: what goes wrong becomes a refusal.
    base::Json Answer(const Request& request);
    static base::Json ReplyTo(const Refusal& refusal);

    void WithPlayer(int userId, const std::function<void(Call&)>& action);
    /// The player as the chat shows them, provided that the token is their session's and its login came from that
    /// address.
    std::optional<Speaker> FindSpeaker(int userId, const std::string& token, const std::string& peer);
    std::optional<std::string> FindPortrait(int userId);

    /// Gives the binder the port that it returned the last time, or 0.
    int RememberPort(const std::function<int(int)>& bind);
    void AnnounceMaintenance(std::string message, base::TimeSpan duration);
    void RequireVersion(int minorVersion);

private:
    base::DateTime Now() const;
    PublicCall Begin(const Request& request);
    base::Json Dispatch(const Request& request);
    base::Json AnswerPlayer(const PublicCall& call, void (*handler)(Call&));
    base::Json Run(const PublicCall& publicCall, int userId, const std::function<void(Call&)>& handler);

    std::mutex mutex_;
    const Tables tables_;
    const std::string storeKey_;
    Store store_;
    const base::TimeSpan zoneOffset_;
    const Commands commands_;
    Announcements announcements_;
    std::mt19937 random_;
};

} // namespace server
