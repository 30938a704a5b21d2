/*
 * Shows an incoming chat line on a strip and hides it again when a timer runs out. SocketManager's
 * ChatMessageDel hands each line to RecvChatMessage, which builds the text by kind, fits the
 * strip's width to it and restarts the timer that Update counts down. The player's own lines are
 * passed over.
 */
#include "social/UIChattingOneLine.h"

#include "base/Strings.h"
#include "chat_messages.pb.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Time.h"
#include "net/SocketManager.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"

namespace game {
namespace {

/// Room for the emoticon's picture.
constexpr std::string_view EmoticonRoom = "    ";

// Only the bracketed label is coloured; the space after it is not.
std::string Tagged(std::string_view color, std::string_view label) {
    return TextData::GetColorText(color, Format("[{0}]", label)) + " ";
}

} // namespace

REGISTER_COMPONENT(UIChattingOneLine);

void UIChattingOneLine::OnCreate() {
    // SetActive returns early when nothing changes, so the flag is first set to true to make the
    // next call really hide the strip.
    isActive = true;
    SetActive(false);
    SocketManager::Instance().ChatMessageDel.Add(this, [this](const auto& line) { RecvChatMessage(line); });
}

void UIChattingOneLine::OnDestroy() {
    // The handler holds a plain pointer to this component, so it must be gone from the delegate
    // before the component is.
    SocketManager::Instance().ChatMessageDel.Remove(this);
}

void UIChattingOneLine::SetActive(bool active) {
    if (active == isActive)
        return;
    isActive = active;
    RectTrChatMsg->SetActive(active);
}

void UIChattingOneLine::RecvChatMessage(const std::shared_ptr<ChatData>& line) {
    if (line->UserID == UserDataManager::Instance().UserID)
        return;
    // Set, not added to: a line that comes after two seconds gets the full three again.
    showTimer = showTime;
    SetActive(true);
    // Hidden first, because the line before may have left its picture on.
    ImgEmoticon->GetNode().SetActive(false);
    chatData = line;

    const bool emoticon = line->EmoIdx >= 0;
    // Others' words show as typed.
    const std::string said = emoticon ? std::string(EmoticonRoom) : Text::Escape(line->Messages);
    std::string text = TxtChatMsg->GetText();
    switch (line->ChatKind) {
    // Lines of the game are used unescaped so that their colour tags work; names and words from
    // players are escaped.
    case ChatKind::Channel:
        text = Tagged(TextData::ColorCodes[2], TextData::GetText(TextCategory::Common, 98)) + line->Messages;
        break;
    case ChatKind::ChannelMsg:
        text = Text::Escape(line->Nickname) + " : " + said;
        break;
    case ChatKind::Whisper: {
        const std::string other = line->ChatRecvMessage ? line->ChatRecvMessage->nick_name() : std::string();
        text = Tagged(ChattingManager::WhisperColor, TextData::GetText(TextCategory::Chat, 7)) + Text::Escape(other) +
               " : " + said;
        break;
    }
    case ChatKind::GetItem:
        text = line->Messages;
        break;
    case ChatKind::Notice:
        text = Tagged(TextData::ColorCodes[1], TextData::GetText(TextCategory::Common, 161)) + line->Messages;
        break;
    default:
        break;
    }
    // EmoIdx counts only for the two kinds that players send.
    if (emoticon && (line->ChatKind == ChatKind::ChannelMsg || line->ChatKind == ChatKind::Whisper)) {
        ImgEmoticon->GetNode().SetActive(true);
        ImgEmoticon->SetSprite(ChattingManager::GetEmoticonSprite(line->EmoIdx));
    }
    TxtChatMsg->SetText(ChattingManager::NoBreak(text));

    const float room = GetNode().Size().x;
    // Measured after SetText, since the width depends on the new text. With room for 400, a text
    // of 250 gives 280, and one of 400 gives 400 rather than 430.
    const float wanted = TxtChatMsg->PreferredWidth() + chatMsgPadding;
    RectTrChatMsg->SetSize({room > wanted ? wanted : room, RectTrChatMsg->Size().y});
}

void UIChattingOneLine::Update() {
    if (!isActive || showTimer <= 0)
        return;
    showTimer -= Time::Delta;
    if (showTimer < 0) {
        showTimer = 0;
        SetActive(false);
    }
}

} // namespace game
