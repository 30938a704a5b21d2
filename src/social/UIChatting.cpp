/*
 * Runs the chat screen: tabs, input fields, message list, notice banner, player card and emoticon
 * panel. `SocketManager` holds the full message list and the filtered one that the rows are drawn
 * from, so a change of tab refilters and a new message is filtered and appended. Sending goes
 * through a connection check and the flood checks of `ChattingManager` before it reaches the
 * socket. `msgType` tells which field the input belongs to, and `chatTabKind` which lines are
 * shown. Replies can arrive after the screen has gone, so the callbacks check for that before
 * touching it.
 */
#include "social/UIChatting.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "core/JsonKey.h"
#include "core/MyDebug.h"
#include "core/ResourceManager.h"
#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/player/Portrait.h"
#include "engine/scene/Time.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"
#include "social/FriendManager.h"
#include "social/PopupBlockUsers.h"
#include "social/UIChattingListItem.h"
#include "ui/PopupManager.h"
#include "ui/ToastMsgManager.h"
#include "ui/popups/PopupNormal.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr float BottomScrollWait = 0.01f;
constexpr std::string_view SelectedTabColor = "#5A5C74FF";
constexpr std::string_view OtherTabColor = "#9EA0B6FF";

struct Label {
    TextCategory Category;
    int Index;
};
constexpr Label TabLabels[] = {{TextCategory::Common, 97}, {TextCategory::Chat, 2}, {TextCategory::Chat, 7}};
// Indexed by button position, which `Init` also casts to `UserTooltipBtnKind`, so the order must
// follow that enum. `TabLabels` depends on `ChatTabKind` in the same way.
constexpr Label CardLabels[] = {
    {TextCategory::Friend, 24}, {TextCategory::Friend, 41}, {TextCategory::Chat, 19}, {TextCategory::Chat, 7}};

std::string Text(Label label) {
    return TextData::GetText(label.Category, label.Index);
}

int OwnUserID() {
    return UserDataManager::Instance().UserID;
}

} // namespace

REGISTER_COMPONENT(UIChattingEmoticonListItem);
REGISTER_COMPONENT(UIChattingEmoticon);
REGISTER_COMPONENT(UIChatting);

void UIChattingEmoticonListItem::Init(int idx) {
    SetActive(true);
    emoIdx = idx;
    ImgEmoticon->SetSprite(ChattingManager::GetEmoticonSprite(emoIdx));
    // The index is read at the tap, not when the handler is added, so a row that was given another
    // emoticon sends the one it now shows.
    BtnEmoticon->AddOnPointClick([this] {
        if (UIChatting* chat = UIChatting::Instance())
            chat->SendEmoticon(emoIdx);
    });
}

// Also serves as the way to open the panel: the chat screen's emoticon button calls it on each
// tap.
void UIChattingEmoticon::Init() {
    UIContentBase::Init();
    SetAcitve(true);
    TxtTitle->SetText(TextData::GetText(TextCategory::Chat, 21));
    BtnClose->AddOnPointClick([this] { SetAcitve(false); });
    RefreshScrollEmoticon();
}

void UIChattingEmoticon::RefreshScrollEmoticon() {
    // `EmoticonIdxMax` is the highest index, not a count: with 9 there would be ten rows, 0 to 9.
    ScrollEmoticon->Show<UIChattingEmoticonListItem>(ChattingManager::EmoticonIdxMax + 1,
                                                     [](UIChattingEmoticonListItem& row, int d) { row.Init(d); });
}

void UIChatting::Init() {
    UIBase::Init();
    MyDebug::Log("UI Chatting Init");
    InputWhisper->OnValidateInput = OnValidateInput;
    InputChat->OnValidateInput = OnValidateInput;

    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnBlockList->AddOnPointClick([] { PopupManager::Instance().Open<PopupBlockUsers>(); });
    BtnEmoticon->AddOnPointClick([this] { Emoticon->Init(); });
    BtnSend->AddOnPointClick([this] { EnterChatMsg(); });
    BtnTooltipClose->AddOnPointClick([this] { RefreshUserTooltip(nullptr); });

    // A line of the game takes less room than a speaker's line; each kind keeps its one height.
    ScrollChat->LineHeight = [this](int d) {
        // `d` indexes the filtered list, and `at` throws past its end, so the row count given to
        // `ScrollChat` must match that list's size.
        return UIChattingListItem::HeightOf(*SocketManager::Instance().FilterChatDatas.at(d), ScrollChat->cellSize.y);
    };
    Emoticon->SetAcitve(false);
    TxtSend->SetText(TextData::GetText(TextCategory::Chat, 14));

    for (int i = 0; i < BtnTooltips.Count(); ++i) {
        const auto kind = static_cast<UserTooltipBtnKind>(i);
        BtnTooltips[i]->AddOnPointClick([this, kind] { OnClickUserTooltipCommand(kind); });
        if (i < std::ssize(CardLabels))
            TxtTooltips[i]->SetText(Text(CardLabels[i]));
    }
    for (int i = 0; i < ToggleChatTabs.Count(); ++i) {
        Toggle& tab = *ToggleChatTabs[i];
        // Set silently and before the handler is added, so preparing the tabs neither filters the
        // list nor plays a sound.
        tab.SetIsOnWithoutNotify(false);
        const auto kind = static_cast<ChatTabKind>(i);
        tab.OnValueChanged.Add(this, [this, kind](bool isOn) { OnValueChangedChatTab(isOn, kind); });
        if (i < std::ssize(TabLabels))
            TxtChatTabs[i]->SetText(Text(TabLabels[i]));
    }
    InputChat->Placeholder().SetText(TextData::GetText(TextCategory::Chat, 4));
    InputWhisper->Placeholder().SetText(TextData::GetText(TextCategory::Chat, 15));
    for (const MsgType type : {MsgType::Chat, MsgType::WhisperNickname, MsgType::Channel})
        FieldOf(type).OnFocus.Add(this, [this, type] { OnClickInpuField(type); });

    RefreshChannelInfo(SocketManager::Instance().ChannelIdx);
    RefreshNoticeInfo();
    // Raises the tab's change event, so it has to come after the handlers are in place.
    ToggleChatTabs[static_cast<int>(ChatTabKind::All)]->SetIsOn(true);

    // Registered under `this`, the key by which `Close` and `OnDestroy` remove it again.
    SocketManager::Instance().ChatMessageDel.Add(this, [this](const auto& line) { RecvChatMessage(line); });
    RefreshUserTooltip(nullptr);
    StartRoutine(ScrollToBottom());
}

void UIChatting::Close() {
    SocketManager& transport = SocketManager::Instance();
    transport.ChatMessageDel.Remove(this);
    // A channel change still waiting for its answer is given up along with the screen.
    transport.WithdrawChangeChannel();
    UIBase::Close();
}

// Covers a screen that is destroyed without `Close`, so that the socket keeps no handler to a dead
// object.
void UIChatting::OnDestroy() {
    SocketManager::Instance().ChatMessageDel.Remove(this);
}

engine::InputField& UIChatting::FieldOf(MsgType type) const {
    switch (type) {
    case MsgType::WhisperNickname:
        return *InputWhisper;
    case MsgType::Channel:
        return *InputChannel;
    default:
        return *InputChat;
    }
}

// On a lost connection it tells the player, passes the loss to `RecvCloseSocket` and returns
// false. Callers then stop before clearing a field, so nothing typed is lost.
bool UIChatting::CheckChatLink() {
    SocketManager& link = SocketManager::Instance();
    if (link.CheckConnect())
        return true;
    PopupNormal::Tell(Format(TextData::Formats[11], TextData::GetText(TextCategory::Chat, 8),
                             TextData::GetText(TextCategory::Chat, 9)));
    link.RecvCloseSocket();
    return false;
}

void UIChatting::EnterChatMsg() {
    // Drops a keyboard that is still open when the send button is tapped. Otherwise `Update` would
    // see it finish later and enter a channel number a second time.
    keyboard.reset();
    if (msgType == MsgType::Channel) {
        // Text that is empty or not a number becomes 0 and is refused, as is the number of the
        // current channel. In channel 3, "12" asks for a change while "3" or "abc" is just logged.
        const int number = ParseInt(base::Trim(InputChannel->GetText())).value_or(0);
        if (number > 0 && number != EnterChannel) {
            // The number stays in the field for another try.
            if (!CheckChatLink())
                return;
            InputChannel->SetText("");
            // `EnterChannel` is not changed here but by the callback, with the channel that was
            // really entered.
            SocketManager::Instance().SendChangeChannel(
                number, WhileAlive([this](int entered) { RefreshChannelInfo(entered); }));
        } else {
            base::Log::Error(Format("enterChannel:{0} : Now EnterChannel{1}", number, EnterChannel));
        }
        return;
    }
    const std::string& target = InputWhisper->GetText();
    // The target is checked on the whisper tab alone. It must be filled in and must not be the
    // player's own nickname.
    if (chatTabKind == ChatTabKind::Whisper) {
        if (target.empty())
            return ToastMsgManager::Instance().AddMsg(TextData::GetText(TextCategory::Chat, 3));
        if (target == UserDataManager::Instance().Nickname)
            return ToastMsgManager::Instance().AddMsg(TextData::GetText(TextCategory::Chat, 17));
    }
    const std::string text = InputChat->GetText();
    if (text.empty())
        return PopupNormal::Tell(TextData::GetText(TextCategory::Chat, 4));
    // The text stays in the field, and a send that never went counts for nothing against flooding.
    if (!CheckChatLink())
        return;
    ChattingManager& chat = ChattingManager::Instance();
    // Called before the block check, so that the check already takes this message into account; -1
    // means that no emoticon is sent. A blocked text stays in the field, because the field is
    // cleared only after sending. `SendEmoticon` uses the opposite order.
    chat.CheckSameMsg(text, -1);
    if (chat.CheckChatBlock(true))
        return;
    SocketManager::Instance().SendChatMessages(sendType(), text, target);
    InputChat->SetText("");
}

void UIChatting::SendEmoticon(int emoIdx) {
    if (!CheckChatLink())
        return;
    ChattingManager& chat = ChattingManager::Instance();
    // Checked before the emoticon is recorded, so a blocked one does not reach `CheckSameMsg`.
    if (chat.CheckChatBlock(false))
        return;
    chat.CheckSameMsg({}, emoIdx);
    // An emoticon goes to whatever the target field holds: the server answers for one who is not there.
    SocketManager::Instance().SendChatMessages(sendType(), ChattingManager::GetEmoMsg(emoIdx), InputWhisper->GetText());
    Emoticon->SetAcitve(false);
}

// A notice updates the banner and is not appended to the list here. Any other line must pass the
// block list and the current tab's filter first.
void UIChatting::RecvChatMessage(const std::shared_ptr<ChatData>& chatData) {
    if (chatData->ChatKind == ChatKind::Notice)
        return RefreshNoticeInfo();
    if (!CheckChatKind(*chatData))
        return;
    SocketManager& transport = SocketManager::Instance();
    transport.FilterChatDatas.push_back(chatData);
    // Others' lines leave the list where the player has scrolled it, once the lines fill the view.
    ScrollChat->Show<UIChattingListItem>(std::ssize(transport.FilterChatDatas),
                                         [](UIChattingListItem& row, int d) { row.ScrollCellIndex(d); });
    // The player's own line always jumps to the end. Another's does so only while the lines do not
    // yet fill the view and no drag is under way.
    if (chatData->UserID == OwnUserID() || (!ScrollChat->FillsView() && !ScrollChat->IsDragging()))
        ShowFromEnd();
}

// The block list comes before the tab, so a blocked user's lines are hidden on every tab. The
// channel tab lets whispers and notices through too.
bool UIChatting::CheckChatKind(const ChatData& chatData) const {
    if (ChattingManager::Instance().BlockUserDatas.contains(chatData.UserID))
        return false;
    switch (chatTabKind) {
    case ChatTabKind::Channel:
        return chatData.ChatKind == ChatKind::Channel || chatData.ChatKind == ChatKind::ChannelMsg ||
               chatData.ChatKind == ChatKind::Whisper || chatData.ChatKind == ChatKind::Notice;
    case ChatTabKind::Whisper:
        return chatData.ChatKind == ChatKind::Whisper;
    default:
        return true;
    }
}

// Rebuilds the filtered list from all the lines held, since a change of tab can bring back lines
// that were filtered out before.
void UIChatting::RefreshScrollChat() {
    SocketManager& transport = SocketManager::Instance();
    transport.FilterChatDatas.clear();
    for (const auto& line : transport.ChatDatas) {
        if (CheckChatKind(*line))
            transport.FilterChatDatas.push_back(line);
    }
    ShowFromEnd();
}

void UIChatting::ShowFromEnd() {
    ScrollChat->Show<UIChattingListItem>(std::ssize(SocketManager::Instance().FilterChatDatas),
                                         [](UIChattingListItem& row, int d) { row.ScrollCellIndex(d); });
    // Any remaining scroll motion is stopped first, or it would carry the list away from the end,
    // which is at value 0.
    ScrollChat->StopMovement();
    ScrollChat->SetValue(0);
    ScrollChat->Refresh();
}

// Keeps the same distance to the end of the list when the view changes height. With content 1000,
// view 400 and position 500, 100 lies below the view; if the view shrinks to 250, the position
// becomes 1000 - 250 - 100 = 650. Content shorter than the view gives 0.
void UIChatting::KeepPlaceFromEnd() {
    const float view = ScrollChat->Viewport().Size().y;
    // The new height is stored before the early return, so a change during a drag is not made up
    // for afterwards.
    const float before = std::exchange(viewHeight, view);
    if (before <= 0 || view == before || ScrollChat->IsDragging())
        return;
    Node& content = ScrollChat->Content();
    const Vec2 position = content.AnchoredPosition();
    const float fromEnd = std::max(content.Size().y - position.y - before, 0.0f);
    content.SetAnchoredPosition({position.x, std::max(content.Size().y - view - fromEnd, 0.0f)});
    ScrollChat->Refresh();
}

// Waits in short steps until the list has row objects, because a jump to the end has nothing to
// act on before that.
Routine UIChatting::ScrollToBottom() {
    while (ScrollChat->objListCnt() == 0)
        co_await WaitSeconds(BottomScrollWait);
    ShowFromEnd();
}

// The current channel is shown as the placeholder, so it appears whenever the field is empty, as
// it is after a change has been requested.
void UIChatting::RefreshChannelInfo(int channelIdx) {
    EnterChannel = channelIdx;
    InputChannel->Placeholder().SetText(
        Format(TextData::Formats[1], channelIdx, TextData::GetText(TextCategory::Chat, 2)));
}

void UIChatting::RefreshNoticeInfo() {
    const std::shared_ptr<ChatData>& notice = SocketManager::Instance().NoticeChatData;
    // A notice whose end time has been reached counts as none.
    const bool showing = notice && notice->EndTime > TimeManager::Now();
    // Without a notice, its banner's room goes to the list.
    ObjNotice->SetActive(showing);
    if (showing)
        TxtNotice->SetText(TextData::GetColorText(TextData::ColorCodes[1], ChattingManager::NoBreak(notice->Messages)));
}

// Null closes the card. A tap on the player's own line changes nothing, so a card that is already
// open stays open.
void UIChatting::RefreshUserTooltip(const std::shared_ptr<ChatData>& chatData) {
    if (chatData && chatData->UserID == OwnUserID())
        return;
    userTooltipChatData = chatData;
    ObjUserTooltip->SetActive(chatData != nullptr);
    if (!chatData)
        return;
    ShowPortrait(ImgTooltipThumbnail.Get(), chatData->UserID, chatData->IconIdx, chatData->IconIdx);
    TxtTooltipNickname->SetText(chatData->Nickname);
    tooltipFriendKind = FriendManager::Instance().GetFriendKind(chatData->UserID);
    // Replaces the label that `Init` gave this button: text 25 for a friend and 41 for anyone
    // else. The block button below switches between 20 and 19 in the same way.
    TxtTooltips[static_cast<int>(UserTooltipBtnKind::Friend)]->SetText(
        TextData::GetText(TextCategory::Friend, tooltipFriendKind == FriendKind::My ? 25 : 41));
    tooltipBlockData = ChattingManager::Instance().GetBlockUserData(chatData->UserID);
    TxtTooltips[static_cast<int>(UserTooltipBtnKind::Block)]->SetText(
        TextData::GetText(TextCategory::Chat, tooltipBlockData ? 20 : 19));
}

NetReceiveDel UIChatting::RefreshCardAfter() {
    // The line is captured when the request is made, so the reply redraws the card for that player
    // whatever is selected by then. The user data is taken in even if the screen has closed; only
    // the redraw needs it alive.
    return KeepAlive([this, line = userTooltipChatData](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive())
            RefreshUserTooltip(line);
    });
}

void UIChatting::OnClickUserTooltipCommand(UserTooltipBtnKind kind) {
    // Holds its own share of the line, because `RefreshUserTooltip(nullptr)` lets go of the
    // member. An id of 0 or less has no player to act on.
    const std::shared_ptr<ChatData> line = userTooltipChatData;
    if (!line || line->UserID <= 0)
        return;
    NetManager& net = NetManager::Instance();
    switch (kind) {
    case UserTooltipBtnKind::Info: {
        auto user = std::make_shared<UserData>();
        // The reply fills `user` and starts the visit even when the screen is gone; only closing
        // the screen depends on it still being there.
        net.GetUserInfos(line->UserID, KeepAlive([this, user](const Json& reply) {
                             user->RecvBaseData(reply[JsonKey::users]);
                             FriendManager::Instance().VisitFriend(user, reply, RunAfterReturnMyCity::None);
                             if (IsAlive())
                                 OnClickCloseUI();
                         }));
        break;
    }
    case UserTooltipBtnKind::Friend: {
        FriendManager& friends = FriendManager::Instance();
        // Asks for the relation anew at the tap instead of using the one stored when the card was
        // drawn.
        switch (friends.GetFriendKind(line->UserID)) {
        case FriendKind::My:
            // Without a positive key there is no friend entry to name, and nothing is sent.
            if (const int key = friends.ContainsFriend(FriendKind::My, line->UserID); key > 0)
                net.BreakFriend({friends.GetFriendData(FriendKind::My, key)}, RefreshCardAfter());
            break;
        case FriendKind::Recom:
        case FriendKind::None: {
            // A copy of the line's user data, which the reply callback keeps so that it can still
            // show the name.
            auto user = std::make_shared<UserData>(*line);
            net.InviteFriend(0, {user}, [user, refresh = RefreshCardAfter()](const Json& reply) {
                ToastMsgManager::Instance().AddMsg(
                    Format(TextData::GetText(TextCategory::Friend, 17), Text::Escape(user->GetLevelNickname())));
                refresh(reply);
            });
            break;
        }
        default:
            break;
        }
        break;
    }
    case UserTooltipBtnKind::Block: {
        ChattingManager& chat = ChattingManager::Instance();
        // An existing block is handled first, so the limit never stands in the way of lifting one.
        // Its own `BlockUserIdx` is sent for that, and 0 for a new block. With a limit of 50, the
        // 50th block still goes out and the 51st gets the message.
        if (const auto blocked = chat.GetBlockUserData(line->UserID))
            net.SetChatBlock(line->UserID, blocked->BlockUserIdx, RefreshCardAfter());
        else if (const int most = TableDataManager::Instance().GetConstValue(ConstValueKind::BlockUserCntMax);
                 std::ssize(chat.BlockUserDatas) >= most)
            ToastMsgManager::Instance().AddMsg(Format(TextData::GetText(TextCategory::Chat, 13), most));
        else
            net.SetChatBlock(line->UserID, 0, RefreshCardAfter());
        break;
    }
    case UserTooltipBtnKind::Whisper:
        // Selecting the tab makes the whisper field visible and refilters the list; the nickname
        // is then filled in before the card closes.
        ToggleChatTabs[static_cast<int>(ChatTabKind::Whisper)]->SetIsOn(true);
        InputWhisper->SetText(line->Nickname);
        RefreshUserTooltip(nullptr);
        break;
    default:
        break;
    }
}

void UIChatting::OnValueChangedChatTab(bool isOn, ChatTabKind kind) {
    Sound_Script::PlayBeside(*ToggleChatTabs[static_cast<int>(kind)]);
    if (!isOn || kind == chatTabKind)
        return;
    // Set before the refresh, because `CheckChatKind` filters by this field.
    chatTabKind = kind;
    InputWhisper->GetNode().SetActive(kind == ChatTabKind::Whisper);
    RefreshScrollChat();
}

void UIChatting::RefreshTabContent() {
    for (int i = 0; i < TxtChatTabs.Count(); ++i) {
        const bool selected = i == static_cast<int>(chatTabKind);
        // The parse result is dereferenced unchecked, so both colour constants must stay parsable.
        TxtChatTabs[i]->Color = *engine::Color::Parse(selected ? SelectedTabColor : OtherTabColor);
    }
}

void UIChatting::OnScreenKeyboard(MsgType type) {
    // `EnterChatMsg` and `Update` go by this kind when the input ends, so it must match the field
    // being edited.
    msgType = type;
    // Built aside, then kept: focusing the field comes back here through its focus event, and a keyboard built in
    // place would be built twice over the same storage.
    const engine::ScreenKeyboard opened(FieldOf(type), type == MsgType::Channel);
    keyboard = opened;
}

void UIChatting::Update() {
    // Comes before the early return, since the view can change height with no keyboard held here.
    KeepPlaceFromEnd();
    if (!keyboard || !keyboard->IsDone())
        return;
    // Status and field are read before the reset, which destroys the keyboard they come from.
    const bool cancelled = keyboard->GetStatus() == engine::ScreenKeyboard::Status::Canceled;
    engine::InputField* field = keyboard->Field();
    // Once: the keyboard is forgotten as soon as its end is handled.
    keyboard.reset();
    // Cancelling empties the field. A finished channel number is entered at once, while a finished
    // chat text or nickname waits for the send button.
    if (cancelled) {
        if (field)
            field->SetText("");
    } else if (msgType == MsgType::Channel) {
        EnterChatMsg();
    }
}

// Returning a null character drops the typed one. The chat and whisper fields both use this
// filter; the channel field is not given it here.
char32_t UIChatting::OnValidateInput(const std::string& /*text*/, int /*charIndex*/, char32_t addedChar) {
    return base::IsMarkOrPictograph(addedChar) ? U'\0' : addedChar;
}

} // namespace game
