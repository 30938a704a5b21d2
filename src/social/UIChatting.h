#pragma once

#include "data/UserData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScreenKeyboard.h"
#include "engine/canvas/Toggle.h"
#include "net/NetCommand.h"
#include "net/SocketManager.h"
#include "ui/UIBase.h"
#include "ui/UIContentBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class BlockUserData;
class ChatData;

NAMED_ENUM(ChatTabKind, None = -1, All, Channel, Whisper, Max);
/// Which field the keyboard types into.
NAMED_ENUM(MsgType, Chat, WhisperNickname, Channel);
NAMED_ENUM(UserTooltipBtnKind, None = -1, Info, Friend, Block, Whisper, Max);

/// One emoticon of the picker; a tap sends it.
class UIChattingEmoticonListItem : public ListItem {
public:
    void Init(int emoIdx);

    int emoIdx = -1;

private:
    Bound<Image> ImgEmoticon{this, "ImgEmoticon"};
    Bound<CustomButton> BtnEmoticon{this, "BtnEmoticon"};
};

/// The sixteen emoticons, over the foot of the chat screen.
class UIChattingEmoticon : public UIContentBase {
public:
    /// Shows the picker.
    void Init() override;
    void RefreshScrollEmoticon();

private:
    Bound<CustomButton> BtnClose{this, "BtnEmoticonClose"};
    Bound<Text> TxtTitle{this, "TxtEmoticonTitle"};
    Bound<RecycleScrollRect> ScrollEmoticon{this, "ScrollEmoticon"};
};

/// The chat: every line the player has heard since logging in, on three tabs, a channel by number, whispers, the
/// server's notice, emoticons, and a card with what can be done with the speaker of a line.
class UIChatting : public UISingleton<UIChatting> {
public:
    static constexpr std::string_view Folder = "Chatting";

    /// Whether the chat link is up. If it is not, the player is told so and the link is asked for again: nothing is
    /// sent over a link that is down, so a send must not look as if it went.
    static bool CheckChatLink();

    void Init() override;
    void Close() override;

    /// The send button: sends the message, or enters the channel that the channel field names.
    void EnterChatMsg();
    void SendEmoticon(int emoIdx);
    void RecvChatMessage(const std::shared_ptr<ChatData>& chatData);
    bool CheckChatKind(const ChatData& chatData) const;
    void RefreshScrollChat();
    void RefreshChannelInfo(int channelIdx);
    void RefreshNoticeInfo();
    /// Null hides the card.
    void RefreshUserTooltip(const std::shared_ptr<ChatData>& chatData);
    void RefreshTabContent();
    void OnClickUserTooltipCommand(UserTooltipBtnKind kind);
    void OnValueChangedChatTab(bool isOn, ChatTabKind kind);
    void OnScreenKeyboard(MsgType type);
    void OnClickInpuField(MsgType type) { OnScreenKeyboard(type); }
    /// Refuses symbols and combining marks, emoji among them.
    static char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);

    ChatTabKind chatTabKind = ChatTabKind::None;
    SendType sendType() const { return chatTabKind == ChatTabKind::Whisper ? SendType::ToUser : SendType::ToChannel; }
    MsgType msgType = MsgType::Chat;
    int EnterChannel = 0;
    std::shared_ptr<ChatData> userTooltipChatData;
    FriendKind tooltipFriendKind = FriendKind::None;
    std::shared_ptr<BlockUserData> tooltipBlockData;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// Fills the list and shows its newest line at the bottom.
    void ShowFromEnd();
    /// A chat is read from its newest line: when the window changes the list's height, the lines keep their distance
    /// from the end rather than from the top.
    void KeepPlaceFromEnd();
    Routine ScrollToBottom();
    engine::InputField& FieldOf(MsgType type) const;
    /// The reply of a command from the card: applied, then the card shows the same line again.
    NetReceiveDel RefreshCardAfter();

    std::optional<engine::ScreenKeyboard> keyboard;
    /// The list's height in the last frame.
    float viewHeight = 0;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnBlockList{this, "BtnBlockList"};
    Bound<CustomButton> BtnEmoticon{this, "BtnEmoticon"};
    Bound<CustomButton> BtnSend{this, "BtnSend"};
    Bound<Text> TxtSend{this, "TxtSend"};
    BoundList<Toggle> ToggleChatTabs{this, "ToggleChatTab"};
    BoundList<Text> TxtChatTabs{this, "TxtChatTab"};
    Bound<engine::InputField> InputChannel{this, "InputChannel"};
    Bound<engine::InputField> InputWhisper{this, "InputWhisper"};
    Bound<engine::InputField> InputChat{this, "InputChat"};
    Bound<RecycleScrollRect> ScrollChat{this, "ScrollChat"};
    Bound<Node> ObjNotice{this, "ObjNotice"};
    Bound<Text> TxtNotice{this, "TxtNotice"};
    Bound<UIChattingEmoticon> Emoticon{this, "Emoticon"};
    Bound<Node> ObjUserTooltip{this, "ObjUserTooltip"};
    Bound<Image> ImgTooltipThumbnail{this, "ImgTooltipThumbnail"};
    Bound<Text> TxtTooltipNickname{this, "TxtTooltipNickname"};
    Bound<CustomButton> BtnTooltipClose{this, "BtnTooltipClose"};
    BoundList<CustomButton> BtnTooltips{this, "BtnTooltip"};
    BoundList<Text> TxtTooltips{this, "TxtTooltip"};
};

} // namespace game
