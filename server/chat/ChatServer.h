#pragma once

#include "server/ServerOptions.h"
#include "server/chat/Speaker.h"

#include <memory>

namespace server {

/// The chat's TCP side, on a thread of its own: the greeting and the frames. `ChatRoom` deals with what is in them.
class ChatServer {
public:
    ChatServer(const ServerOptions& options, FindSpeaker findSpeaker);
    ~ChatServer();

    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace server
