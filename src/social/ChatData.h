#pragma once

#include "core/Game.h"

namespace chat {
class ChatRecvMessage;
class NoticeInfoProtobuf;
} // namespace chat

namespace game {

NAMED_ENUM(ChatKind, None, Channel, ChannelMsg, Whisper, GetItem, Notice, Max);

/// One chat line as the screens show it. It never changes once made.
class ChatData {
public:
    /// The line that names the channel just entered.
    explicit ChatData(int channelIdx);
    explicit ChatData(const chat::ChatRecvMessage& message);
    explicit ChatData(const chat::NoticeInfoProtobuf& notice);

    std::string GetNickname(bool color) const;

    game::ChatKind ChatKind = game::ChatKind::None;
    int ChannelIdx = 0;
    // The sender.
    int UserID = 0;
    std::string Nickname;
    int IconIdx = 0;
    int UserLevel = 0;

    std::string Messages;
    /// The emoticon that the text stands for, or -1.
    int EmoIdx = -1;
    // The item of an announcement.
    int ItemType = 0;
    int ItemIdx = 0;
    int ItemValue = 0;
    int ItemOption = 0;
    std::string ItemName;
    std::string OptionName;
    /// Until when the banner shows a notice.
    DateTime EndTime;
    std::shared_ptr<const chat::ChatRecvMessage> ChatRecvMessage;

private:
    void ComposeAnnouncement();
};

} // namespace game
