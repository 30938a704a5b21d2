#pragma once

#include "server/ServerOptions.h"
#include "server/chat/Speaker.h"

#include <functional>
#include <memory>

namespace server {

/// The chat's TCP side, on a thread of its own: the greeting and the frames. `ChatRoom` deals with what is in them.
class ChatServer {
public:
    ChatServer(const ServerOptions& options, FindSpeaker findSpeaker);
    ~ChatServer();

    int Port() const;
    /// Sees the payload of every frame that is sent, on the chat's thread.
    void Watch(std::function<void(const std::string& payload)> watcher);

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace server
