#pragma once

#include "server/chat/Speaker.h"

#include <map>

namespace chat {
class ChatSendMessage;
class NoticeInfoProtobuf;
} // namespace chat

namespace server {

/// A client's connection, as the room sees it.
class ChatLink {
public:
    virtual ~ChatLink() = default;
    /// Sends one frame. Never calls back into the room.
    virtual void Send(const std::string& payload) = 0;
    virtual const std::string& Peer() const = 0;
};

/// Who is in which channel, and who hears what. Every frame is answered: a client takes silence for a dead link.
class ChatRoom {
public:
    explicit ChatRoom(FindSpeaker findSpeaker) : findSpeaker_(std::move(findSpeaker)) {}

    /// False when the link is not that of a player who is logged in, and must be closed.
    bool Receive(ChatLink& link, const std::string& payload);
    void Leave(ChatLink& link) { members_.erase(&link); }

private:
    struct Member {
        int UserId = 0;
        std::string Token;
        int Channel = 1;
    };

    std::optional<Speaker> SpeakerOn(ChatLink& link) const;
    /// False when a whisper finds nobody of that name.
    bool Say(ChatLink& link, const Speaker& speaker, const chat::ChatSendMessage& line);
    void Announce(const Speaker& speaker, const chat::NoticeInfoProtobuf& item);

    FindSpeaker findSpeaker_;
    std::map<ChatLink*, Member> members_;
};

} // namespace server
