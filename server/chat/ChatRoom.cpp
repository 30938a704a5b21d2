#include "server/chat/ChatRoom.h"

#include <chat_messages.pb.h>

namespace server {
namespace {

constexpr int LastChannel = 999; // Clients show the number modulo 1000.
constexpr std::size_t MaxLineBytes = 1024;

template <class Message>
void Stamp(Message& message, const Speaker& speaker) {
    message.set_userid(speaker.UserId);
    message.set_nick_name(speaker.Nickname);
    message.set_iconidx(speaker.IconIdx);
    message.set_icchgcnt(speaker.IconChangeCnt);
    message.set_userlv(speaker.Level);
}

/// The other name is shown beside a whisper: the receiver's for its sender, the sender's for its receiver. A line
/// that is not for the channel goes as a whisper, whatever else its sender named it: clients show a line of a kind
/// that they do not know as a line of the game.
std::string Line(const Speaker& speaker, const chat::ChatSendMessage& sent, const std::string& otherName) {
    chat::ChatMessages envelope;
    envelope.set_message_type(chat::recive);
    chat::ChatRecvMessage& line = *envelope.mutable_chat_receive_message();
    line.set_send_type(sent.send_type() == chat::TO_CHANNEL ? chat::TO_CHANNEL : chat::TO_USER);
    line.set_userid(speaker.UserId);
    line.set_nick_name(otherName);
    line.set_messages(sent.messages());
    Stamp(*line.mutable_send_user_info(), speaker);
    return envelope.SerializeAsString();
}

} // namespace

bool ChatRoom::Receive(ChatLink& link, const std::string& payload) {
    chat::ChatMessages asked;
    if (payload.empty() || !asked.ParseFromString(payload))
        asked.set_message_type(chat::result);
    if (asked.message_type() == chat::login)
        members_[&link] = {asked.chat_login_message().userid(), asked.chat_login_message().lgntoken()};
    const std::optional<Speaker> speaker = SpeakerOn(link);
    if (!speaker)
        return false;

    int& channel = members_.at(&link).Channel;
    chat::ChatMessages answer;
    answer.set_message_type(asked.message_type());
    chat::ResultInfoProtobuf& result = *answer.mutable_chat_result_message();
    switch (asked.message_type()) {
    case chat::login:
    case chat::heartbeat:
        break;
    case chat::change_channel:
        if (const int wanted = asked.chat_change_channel_message().channelid(); wanted >= 1 && wanted <= LastChannel)
            channel = wanted;
        break;
    case chat::send:
        if (!Say(link, *speaker, asked.chat_send_message()))
            result.set_result(chat::NotJoinUser);
        break;
    case chat::notice:
        Announce(*speaker, asked.chat_notice_message());
        [[fallthrough]];
    default: // A new level or portrait needs nothing: each line is stamped afresh.
        answer.set_message_type(chat::result);
    }
    result.set_channelid(channel);
    link.Send(answer.SerializeAsString());
    return true;
}

std::optional<Speaker> ChatRoom::SpeakerOn(ChatLink& link) const {
    const auto member = members_.find(&link);
    return member == members_.end() ? std::nullopt
                                    : findSpeaker_(member->second.UserId, member->second.Token, link.Peer());
}

bool ChatRoom::Say(ChatLink& link, const Speaker& speaker, const chat::ChatSendMessage& line) {
    if (line.messages().empty() || line.messages().size() > MaxLineBytes)
        return true;
    const std::string heard = Line(speaker, line, speaker.Nickname);
    if (line.send_type() == chat::TO_CHANNEL) {
        for (const auto& [other, member] : members_) {
            if (member.Channel == members_.at(&link).Channel)
                other->Send(heard);
        }
        return true;
    }

    bool found = false;
    for (const auto& [other, member] : members_) {
        if (const auto listener = SpeakerOn(*other);
            other != &link && listener && listener->Nickname == line.nick_name()) {
            other->Send(heard);
            found = true;
        }
    }
    if (found)
        link.Send(Line(speaker, line, line.nick_name()));
    return found;
}

// Built anew from the item alone, so that no client can post a notice in the server's name.
void ChatRoom::Announce(const Speaker& speaker, const chat::NoticeInfoProtobuf& item) {
    if (item.notice_type() != chat::Info)
        return;
    chat::ChatMessages envelope;
    envelope.set_message_type(chat::notice);
    chat::NoticeInfoProtobuf& notice = *envelope.mutable_chat_notice_message();
    notice.set_notice_type(chat::Info);
    notice.set_item_type(item.item_type());
    notice.set_item_idx(item.item_idx());
    notice.set_item_value(item.item_value());
    notice.set_item_opt(item.item_opt());
    Stamp(notice, speaker);
    for (const auto& [link, member] : members_)
        link->Send(envelope.SerializeAsString());
}

} // namespace server
