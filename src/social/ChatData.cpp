/*
 * Turns a channel number, a received player message or a server notice into a finished chat line.
 * Each constructor picks the kind and fills the fields its source has, leaving the others at their
 * defaults. Notices that are not plain text go on to ComposeAnnouncement, which builds tagged text
 * from the item fields, so those must be filled before it runs.
 */
#include "social/ChatData.h"

#include "chat_messages.pb.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/ItemType.h"
#include "engine/canvas/Text.h"
#include "ships/ShipData.h"
#include "social/ChattingManager.h"

namespace game {
namespace {

constexpr int EnteredChannelText = 1;
constexpr int DevLevelText = 100;
constexpr int LuckyShipText = 101;
/// Players see only the last three digits of a channel's number.
constexpr int ShownChannels = 1000;
constexpr std::string_view NoticeColor = TextData::ColorCodes[1];
constexpr std::string_view HighlightColor = TextData::ColorCodes[2];
constexpr std::string_view NicknameColor = TextData::ColorCodes[5];

// Accepts the key followed by exactly two characters that parse to 0 through 15: "(EMO)07" gives
// 7, while "(EMO)16" and "(EMO)7" give -1 and stay ordinary text.
int EmoticonOf(std::string_view text) {
    constexpr std::string_view key = ChattingManager::EmoticonMsgKey;
    if (!text.starts_with(key) || text.size() != key.size() + 2)
        return -1;
    const int index = ParseInt(text.substr(key.size())).value_or(-1);
    return index >= 0 && index <= ChattingManager::EmoticonIdxMax ? index : -1;
}

std::string BracketedName(std::string_view color, ItemType type, int idx) {
    return TextData::GetColorText(color, Format("[{0}]", TextData::GetItemTypeText(type, idx)));
}

} // namespace

ChatData::ChatData(int channelIdx) : ChatKind(ChatKind::Channel), ChannelIdx(channelIdx) {
    const std::string format = TextData::GetText(TextCategory::Chat, EnteredChannelText);
    Messages = TextData::GetColorText(HighlightColor, Format(format, channelIdx % ShownChannels));
}

// EmoIdx is read from the member Messages, which works because the class declares Messages first
// and members are initialised in that order. The message is copied to the heap, so the line
// doesn't depend on the caller's object. A send type other than the two below leaves the kind at
// None.
ChatData::ChatData(const chat::ChatRecvMessage& message)
    : UserID(message.send_user_info().userid()), Nickname(message.send_user_info().nick_name()),
      IconIdx(message.send_user_info().iconidx()), UserLevel(message.send_user_info().userlv()),
      Messages(message.messages()), EmoIdx(EmoticonOf(Messages)),
      ChatRecvMessage(std::make_shared<chat::ChatRecvMessage>(message)) {
    if (message.send_type() == chat::TO_CHANNEL)
        ChatKind = ChatKind::ChannelMsg;
    else if (message.send_type() == chat::TO_USER)
        ChatKind = ChatKind::Whisper;
}

ChatData::ChatData(const chat::NoticeInfoProtobuf& notice) {
    if (notice.notice_type() == chat::Normal) {
        ChatKind = ChatKind::Notice;
        Messages = TextData::GetColorText(NoticeColor, notice.message());
        EndTime = TimeManager::Now().AddMinutes(1);
        // A plain notice ends here, without sender or item, and is the only kind of line given an
        // EndTime.
        return;
    }
    if (notice.notice_type() == chat::Info)
        ChatKind = ChatKind::GetItem;
    UserID = notice.userid();
    Nickname = notice.nick_name();
    ItemType = notice.item_type();
    ItemIdx = notice.item_idx();
    ItemValue = notice.item_value();
    ItemOption = notice.item_opt();
    ComposeAnnouncement();
}

// What the item numbers mean depends on the type: for a ship, ItemValue names the ship and
// ItemOption its prefix, which also sets the colour of both names; for the developer level,
// ItemValue is the level reached. Other types leave Messages empty.
void ChatData::ComposeAnnouncement() {
    const auto type = static_cast<game::ItemType>(ItemType);
    if (type == game::ItemType::Ships) {
        const std::string color = ShipData::GetPrefixShipColor(ItemOption, false);
        ItemName = BracketedName(color, type, ItemValue);
        OptionName = BracketedName(color, game::ItemType::SpLukNm, ItemOption);
        Messages =
            Format(TextData::GetText(TextCategory::Chat, LuckyShipText), GetNickname(true), ItemName, OptionName);
    } else if (type == game::ItemType::UserGoods && ItemIdx == static_cast<int>(GoodsType::DevLevel)) {
        ItemName = BracketedName(HighlightColor, game::ItemType::DevLvNm, ItemValue);
        // The nickname is uncoloured here but still escaped, because ItemName brings colour tags
        // into the same text. GetNickname(false) would return it unescaped.
        Messages = Format(TextData::GetText(TextCategory::Chat, DevLevelText), Text::Escape(Nickname), ItemName);
    }
}

std::string ChatData::GetNickname(bool color) const {
    // A coloured nickname goes into a text with tags, where it must show as typed.
    return color ? TextData::GetColorText(NicknameColor, Text::Escape(Nickname)) : Nickname;
}

} // namespace game
