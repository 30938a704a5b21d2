/*
 * Fills the chat with a fixed history, as if the messages had come over the network. Lines and
 * notices are made as protobuf messages, wrapped in ChatData and given to SocketManager, while the
 * blocked speaker goes to ChattingManager in the form of a server's reply. The player's id and
 * nickname are read at the time of the call, so the player has to be signed in by then.
 */
#include "tests/screens/HeardChat.h"

#include "chat_messages.pb.h"
#include "core/TimeManager.h"
#include "data/UserDataManager.h"
#include "net/SocketManager.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"

namespace game {
namespace {

// The sender goes into the user info; `other` fills the message's own name field, which the
// whispers below use for the one spoken to and the channel lines leave empty.
chat::ChatRecvMessage Said(chat::SendType type, int userId, const char* nickname, int iconIdx, const char* text,
                           const char* other = "") {
    chat::ChatRecvMessage line;
    line.set_send_type(type);
    line.set_messages(text);
    line.set_nick_name(other);
    chat::UserInfoProtobuf& sender = *line.mutable_send_user_info();
    sender.set_userid(userId);
    sender.set_nick_name(nickname);
    sender.set_iconidx(iconIdx);
    return line;
}

} // namespace

void HearChat() {
    SocketManager& transport = SocketManager::Instance();
    const UserDataManager& player = UserDataManager::Instance();
    const int self = player.UserID;
    const char* me = player.Nickname.c_str();
    transport.SetChannelIdx(7);
    for (const chat::ChatRecvMessage& line :
         {Said(chat::TO_CHANNEL, 901, "Isabella", 3, "Fair winds! Who has spare <b>wool</b> to trade?"),
          Said(chat::TO_CHANNEL, self, me, 0, "I do, come and visit my town."),
          Said(chat::TO_USER, 902, "Tomasz", 5, "Your harbour looks splendid today.", me),
          Said(chat::TO_USER, self, me, 0, "Thank you, friend!", "Tomasz"),
          Said(chat::TO_CHANNEL, 903, "Aiko", 8, ChattingManager::GetEmoMsg(1).c_str())})
        transport.AddChatData(std::make_shared<ChatData>(line));
    chat::NoticeInfoProtobuf lucky;
    lucky.set_notice_type(chat::Info);
    lucky.set_userid(904);
    lucky.set_nick_name("Lorenzo");
    lucky.set_item_type(1);
    lucky.set_item_idx(6);
    lucky.set_item_value(3);
    transport.AddChatData(std::make_shared<ChatData>(lucky));
    chat::NoticeInfoProtobuf notice;
    notice.set_notice_type(chat::Normal);
    notice.set_message("The harbour festival starts at noon.");
    transport.SetNoticeChatData(std::make_shared<ChatData>(notice));

    // User 905 spoke none of the lines above, so the block concerns no line of this history. It is
    // 26 hours old, more than a day, and its key "1" matches its BlcIdx.
    const Json blocked = Json::Map(
        {{"user_chat_block_lists", Json::Map({{"1", Json::Map({{"UserID", 905},
                                                               {"NkNm", "Grumbly Pete"},
                                                               {"UserLv", 14},
                                                               {"IconIdx", 2},
                                                               {"mtime", TimeManager::Now().AddHours(-26).ToString()},
                                                               {"BlcIdx", 1}})}})}});
    ChattingManager::Instance().RecvServerData(blocked);
}

} // namespace game
