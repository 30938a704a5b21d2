/*
 * Fills one row of the chat list from a ChatData. The list asks for a row by index,
 * ScrollCellIndex finds the line in SocketManager's filtered lines, and Init either writes a
 * system text or runs SetChatData and then SetRelocation for a player's line. Rows are reused, so
 * each fill must set again whatever an earlier line may have changed.
 */
#include "social/UIChattingListItem.h"

#include "chat_messages.pb.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "data/player/Portrait.h"
#include "engine/canvas/Layout.h"
#include "net/SocketManager.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"
#include "social/UIChatting.h"

namespace game {
namespace {

/// Around the text in its bubble.
constexpr float BubblePadding = 30;
/// A line of the game holds one line of small text.
constexpr float SystemLineHeight = 52;

std::string Whispered(std::string_view text) {
    return TextData::GetColorText(ChattingManager::WhisperColor, text);
}

} // namespace

REGISTER_COMPONENT(UIChattingListItem);

// Expects an index of zero or more. The row may still hold an older line while it is hidden.
void UIChattingListItem::ScrollCellIndex(int idx) {
    const SocketManager::Lines& lines = SocketManager::Instance().FilterChatDatas;
    if (idx >= std::ssize(lines))
        return SetActive(false);
    Init(lines[idx]);
}

void UIChattingListItem::Init(const std::shared_ptr<ChatData>& line) {
    if (!IsInit) {
        // Click handlers are added once per row, not once per line, or a reused row would answer
        // one tap several times. The handler reads chatData when tapped, so it finds the line
        // shown at that moment.
        IsInit = true;
        for (int i = 0; i < BtnUserTooltips.Count(); ++i) {
            BtnUserTooltips[i]->AddOnPointClick([this] {
                if (UIChatting* chat = UIChatting::Instance(); chat && chatData && !IsOwnLine())
                    chat->RefreshUserTooltip(chatData);
            });
        }
        BtnSystemMsg->AddOnPointClick([] {});
    }
    SetActive(true);
    // Must be set before InitInfoView, because IsChatLine and IsOwnLine read it without a null
    // check.
    chatData = line;
    InitInfoView();
    if (!IsChatLine()) {
        // The game's own lines carry their colours; a player's line of a kind that the chat does not know shows as
        // typed.
        TmpSystemMsg->SetText(chatData->ChatRecvMessage ? Text::Escape(chatData->Messages) : chatData->Messages);
        Layout::Rebuild(*ObjSystemInfo);
        return;
    }
    SetChatData();
    SetRelocation();
}

bool UIChattingListItem::IsChatLine(const ChatData& line) {
    return line.ChatKind == ChatKind::ChannelMsg || line.ChatKind == ChatKind::Whisper;
}

// Uses the same test as InitInfoView, so the height matches the layout shown: with a cell height
// of 120, a whisper takes 120 and a notice 52.
float UIChattingListItem::HeightOf(const ChatData& line, float chatLineHeight) {
    return IsChatLine(line) ? chatLineHeight : SystemLineHeight;
}

bool UIChattingListItem::IsOwnLine() const {
    return chatData->UserID == UserDataManager::Instance().UserID;
}

void UIChattingListItem::InitInfoView() {
    ObjChatInfo->SetActive(IsChatLine());
    ObjSystemInfo->SetActive(!IsChatLine());
}

void UIChattingListItem::SetChatData() {
    // A line that says nothing shows nobody, rather than what the row showed before.
    const bool hasText = !chatData->Messages.empty();
    ChatContentInfo->SetActive(hasText);
    ImgThumbnail->GetNode().SetActive(hasText);
    if (!hasText)
        return;
    ShowPortrait(ImgThumbnail.Get(), chatData->UserID, chatData->IconIdx, chatData->IconIdx);
    TxtNickname->SetText(chatData->Nickname);
    // Index 0 is a valid emoticon; a negative one means text.
    const bool emoticon = chatData->EmoIdx >= 0;
    ImgEmoticon->GetNode().SetActive(emoticon);
    ChatMsgInfo->SetActive(!emoticon);
    if (emoticon) {
        ImgEmoticon->SetSprite(ChattingManager::GetEmoticonSprite(chatData->EmoIdx));
        return;
    }
    // What others typed shows as typed, inside the colours of the line.
    const std::string text = Text::Escape(chatData->Messages);
    if (chatData->ChatKind != ChatKind::Whisper)
        TxtChatMsg->SetText(text);
    else if (IsOwnLine() && chatData->ChatRecvMessage)
        TxtChatMsg->SetText(Whispered(Format("[{0}]{1}", Text::Escape(chatData->ChatRecvMessage->nick_name()), text)));
    else
        TxtChatMsg->SetText(Whispered(text));
}

// For an own line the row is flipped by -1, and its text, portrait and name are flipped once more,
// so they read normally (-1 x -1 = 1). Other lines set 1 again, which undoes a flip left by an
// earlier line.
void UIChattingListItem::SetRelocation() {
    const float mirror = IsOwnLine() ? -1.0f : 1.0f;
    for (Node* node : {ObjChatInfo.Get(), &TxtChatMsg->GetNode(), &ImgThumbnail->GetNode(), &TxtNickname->GetNode()})
        node->SetLocalScale(Vec3(mirror, 1, 1));
    const Align side = IsOwnLine() ? Align::End : Align::Start;
    TxtChatMsg->SetAlignment(side, Align::Center);
    TxtNickname->SetAlignment(side, Align::Center);
    ImgChatMsg->SetSprite(ResourceManager::Instance().GetSprite(
        AtlasName::Chat, chatData->ChatKind == ChatKind::Whisper ? "Chat_BG_3" : "Chat_BG_2"));
    Layout::Rebuild(*ObjChatInfo);
    // The width is measured after the text is set and the layout rebuilt. A text 200 wide gets a
    // bubble of 230; one of 600 in a 500 wide row is held to 500.
    const float width = std::min(ChatContentInfo->Size().x, TxtChatMsg->PreferredWidth() + BubblePadding);
    ChatMsgInfo->SetSize({width, ChatMsgInfo->Size().y});
}

} // namespace game
