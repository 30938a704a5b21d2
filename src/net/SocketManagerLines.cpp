// What arrives from the chat server, and the history that it makes.
#include "chat_messages.pb.h"
#include "core/TextData.h"
#include "net/SocketManager.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

constexpr int WhisperUndeliveredText = 22;

} // namespace

/// An envelope that lacks the sub-message of its type is ignored, like one of an unknown type.
void SocketManager::RecvChatMessages(const chat::ChatMessages& messages) {
    // Protobuf gives a default instance when the sub-message is absent, so this reference is valid
    // either way. The cases that take a channel from it check for its presence first, or a default
    // channel number would be applied.
    const chat::ResultInfoProtobuf& result = messages.chat_result_message();
    switch (messages.message_type()) {
    case chat::login:
        if (messages.has_chat_result_message())
            SetChannelIdx(result.channelid());
        break;
    case chat::change_channel:
        if (messages.has_chat_result_message())
            RecvChangeChannel(result.channelid());
        break;
    // Only a failed whisper needs handling, as a delivered line comes back as a `recive` envelope.
    case chat::send:
        if (result.result() == chat::NotJoinUser)
            PopupNormal::Tell(TextData::GetText(TextCategory::Chat, WhisperUndeliveredText));
        break;
    case chat::recive:
        // Dropped before a `ChatData` is made, so a blocked player's line reaches neither the
        // history nor the listeners.
        if (const chat::ChatRecvMessage& line = messages.chat_receive_message();
            line.has_send_user_info() &&
            !ChattingManager::Instance().BlockUserDatas.contains(line.send_user_info().userid()))
            RecvLine(std::make_shared<ChatData>(line));
        break;
    case chat::notice:
        if (messages.has_chat_notice_message())
            RecvLine(std::make_shared<ChatData>(messages.chat_notice_message()));
        break;
    default:
        break;
    }
}

void SocketManager::RecvChangeChannel(int channelIdx) {
    // The channel and the history change first, so both the callback and the listeners see the new
    // state.
    const auto line = SetChannelIdx(channelIdx);
    // Called through a copy, because the callback may withdraw or replace `changeChannelDel` while
    // it runs.
    if (const auto callback = changeChannelDel)
        callback(channelIdx);
    ChatMessageDel.Invoke(line);
}

void SocketManager::RecvLine(const std::shared_ptr<ChatData>& line) {
    // The kind that `ChatData` gave itself decides, not the envelope's type.
    if (line->ChatKind == ChatKind::Notice)
        SetNoticeChatData(line);
    else
        AddChatData(line);
    ChatMessageDel.Invoke(line);
}

std::shared_ptr<ChatData> SocketManager::SetChannelIdx(int channelIdx) {
    ChannelIdx = channelIdx;
    auto line = std::make_shared<ChatData>(channelIdx);
    AddChatData(line);
    return line;
}

void SocketManager::AddChatData(std::shared_ptr<ChatData> chatData) {
    Lines& ofKind = ChatDatasDic[chatData->ChatKind];
    // Checked before the new line is added, so a kind levels off at 101 lines: with 100 one is
    // simply added, with 101 the oldest leaves first.
    if (ofKind.size() > ChatCountMax) {
        // Both lists share the same objects, so the line is found by its pointer.
        if (const auto oldest = std::ranges::find(ChatDatas, ofKind.front()); oldest != ChatDatas.end())
            ChatDatas.erase(oldest);
        ofKind.pop_front();
    }
    // The copy must come before the move below, which empties `chatData`.
    ofKind.push_back(chatData);
    ChatDatas.push_back(std::move(chatData));
}

std::size_t SocketManager::ChatCount(ChatKind kind) const {
    // Looks up without `[]`, which would insert a missing kind and is not possible in a const
    // method.
    const auto lines = ChatDatasDic.find(kind);
    return lines == ChatDatasDic.end() ? 0 : lines->second.size();
}

void SocketManager::ClearHistory() {
    recvBufList.Clear();
    ChatDatas.clear();
    ChatDatasDic.clear();
    // Every listed kind gets an empty list, so a reader of the map finds it before its first line
    // arrives.
    for (const ChatKind kind :
         {ChatKind::Channel, ChatKind::ChannelMsg, ChatKind::Whisper, ChatKind::GetItem, ChatKind::Notice})
        ChatDatasDic[kind] = {};
    NoticeChatData = nullptr;
    GuildOldMsgFlg = false;
}

} // namespace game
