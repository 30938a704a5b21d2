// The link's life: connecting, the greeting, the heartbeat and reconnecting; and everything that is sent.
#include "net/SocketManager.h"

#include "base/Clock.h"
#include "chat_messages.pb.h"
#include "core/Main.h"
#include "core/Settings.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShipTableData.h"
#include "net/URLData.h"
#include "net/chat/ChatFrames.h"
#include "net/chat/SocketLib.h"
#include "social/ChattingManager.h"

namespace game {
namespace {

// Counted from the last send, so any other traffic from the player postpones the heartbeat.
constexpr TimeSpan HeartbeatAfter{120'000};
/// The server answers every frame, so a longer silence means that the link is dead.
constexpr TimeSpan AnswerWithin{3'000};
constexpr float ReconnectSeconds = 5;
// Both limits are inclusive: a ship with option 30 and rank 2 is announced, one with option 29 or
// rank 1 is not.
constexpr int AnnouncedShipOptionMin = 30;
constexpr int AnnouncedShipRankMin = 2;

/// An envelope whose sub-message holds what that type always tells of the player.
chat::ChatMessages CreateChatMessages(chat::ChatMessageType type) {
    UserDataManager& user = UserDataManager::Instance();
    chat::ChatMessages messages;
    messages.set_message_type(type);
    switch (type) {
    case chat::login: {
        chat::ChatLoginMessage& login = *messages.mutable_chat_login_message();
        login.set_userid(user.UserID);
        login.set_nick_name(user.Nickname);
        login.set_iconidx(user.IconIdx);
        login.set_icchgcnt(user.IconChangeCnt);
        login.set_lggcd(static_cast<int>(Main::Instance().LanguageCode));
        login.set_lgntoken(user.LgnToken);
        break;
    }
    // The player's own name is the default here. `SendChatMessages` overwrites it with the
    // receiver's for a whisper.
    case chat::send:
        messages.mutable_chat_send_message()->set_nick_name(user.Nickname);
        break;
    case chat::notice:
        messages.mutable_chat_notice_message()->set_userid(user.UserID);
        messages.mutable_chat_notice_message()->set_nick_name(user.Nickname);
        break;
    case chat::change_userLv:
        messages.mutable_chat_change_userlv_message()->set_userlv(
            static_cast<int>(user.GetUserGoods(GoodsType::UserLevel)->Cnt));
        break;
    case chat::change_iconIDX:
        messages.mutable_chat_change_iconidx_message()->set_iconidx(user.IconIdx);
        messages.mutable_chat_change_iconidx_message()->set_icchgcnt(user.IconChangeCnt);
        break;
    // The other types start with no sub-message. A heartbeat goes out like that, while
    // `SendChangeChannel` adds its own.
    default:
        break;
    }
    return messages;
}

std::string Frame(const chat::ChatMessages& messages) {
    return ChatFrames::Pack(messages.SerializeAsString());
}

} // namespace

// Defined here and not in the header, because destroying the `unique_ptr` needs the complete
// `SocketLib`, which the header only declares.
SocketManager::SocketManager() = default;
SocketManager::~SocketManager() = default;

void SocketManager::Init(bool msgClear) {
    // The old link is closed before the history is emptied and before its transport is replaced.
    Disconnect();
    if (msgClear)
        ClearHistory();
    // Both callbacks capture `this`, so the transport must not outlive the manager.
    // `RecvCloseSocket` only raises a flag, which leaves the rebuilding to `Update`.
    socket = std::make_unique<SocketLib>(
        Settings::Get().ChatWelcomeMessage, [this](std::string_view bytes) { RecvData(bytes); },
        [this] { RecvCloseSocket(); });
    // Whatever asked for a rebuild meant the old transport.
    isRetry = false;
}

void SocketManager::Connect() {
    // A copy of the shared pointer, so the server's data stays alive through this call even if the
    // selection is replaced.
    const auto server = URLData::SelectServerData;
    // Calling this while a link is up or being made does nothing, so the title sequence and a late
    // `RetryConnect` cannot both open one.
    if (!socket || !socket->IsIdle() || !server)
        return;
    greetingAnswer_ = Settings::Get().ChatHelloMessage + Frame(CreateChatMessages(chat::login));
    // Must be set before `UpdateOutsideWait`, which measures the greeting's time limit from it.
    connectTime_ = Clock::UtcNow();
    socket->Connect(server->ChatServerIp, server->ChatServerPort);
    UpdateOutsideWait();
}

// The transport object stays, merely closed, and is null until the first `Init`.
void SocketManager::Disconnect() {
    if (socket)
        socket->Close();
    outsideWait_.reset();
}

bool SocketManager::CheckConnect() const {
    return socket && socket->CheckConnect();
}

void SocketManager::OnDestroy() {
    Disconnect();
}

// What has already arrived is applied before the link is judged, so a rebuild in the same pass
// does not hold it back. Each envelope gets its own `Guard` call.
void SocketManager::Update() {
    for (const auto& messages : recvBufList.getQue())
        Guard("a chat message", [&] { RecvChatMessages(*messages); });
    if (socket)
        CheckLink();
    // Covers both sources of the flag: `CheckLink` just above, and the transport's callback from
    // its own thread, which is why the flag is atomic.
    if (isRetry) {
        // Keeps the history, and clears `isRetry`, without which every later pass would start
        // another `RetryConnect`.
        Init(false);
        StartRoutine(RetryConnect());
    }
    UpdateOutsideWait();
}

void SocketManager::CheckLink() {
    // One reading of the clock serves both checks.
    const DateTime now = Clock::UtcNow();
    if (socket->CheckConnect() && now > socket->SendTime() + HeartbeatAfter)
        SendProtocol(CreateChatMessages(chat::heartbeat));
    // Silence alone is no fault: it counts only while an answer is due, measured from the last
    // send.
    if (socket->IsAnswerDue() && now > socket->SendTime() + AnswerWithin)
        isRetry = true;
}

// Holds `outsideWait_` exactly while the server owes something: the greeting after connecting, or
// the answer to a frame. It is called after each change that can matter and again on every
// `Update`, so the hold ends soon after the answer comes.
void SocketManager::UpdateOutsideWait() {
    const bool isLive = socket && !socket->IsIdle();
    // The greeting has no frame that it answers, so its limit runs from `connectTime_`. Once
    // `AnswerWithin` has passed without one, this reason lapses even if the transport is still not
    // idle.
    const bool isGreetingDue = isLive && !socket->AuthFlg && Clock::UtcNow() <= connectTime_ + AnswerWithin;
    if (isGreetingDue || (isLive && socket->IsAnswerDue()))
        outsideWait_.emplace();
    else
        outsideWait_.reset();
}

// Runs after `Update` has already put a fresh, idle transport in place. The state is read after
// the pause, so a return to the title during those five seconds cancels the attempt.
Routine SocketManager::RetryConnect() {
    co_await WaitSeconds(ReconnectSeconds);
    // The title sequence connects by itself, once it knows the player.
    if (Main::Instance().State > MainState::Title)
        Connect();
}

void SocketManager::RecvData(std::string_view bytes) {
    // The first delivery on a link is taken as the greeting and is not parsed. Its answer is the
    // prepared text, since this runs off the main thread and must not touch the profile.
    if (!socket->AuthFlg) {
        socket->BeginSend(greetingAnswer_);
        socket->AuthFlg = true;
        return;
    }
    // Parsed here but applied later: `Update` takes it from the queue and hands it to
    // `RecvChatMessages` on the main thread.
    auto messages = std::make_shared<chat::ChatMessages>();
    if (!messages->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw std::runtime_error("a frame that holds no envelope");
    recvBufList.Add(std::move(messages));
}

// Every message but the greeting's answer leaves through here. Without a transport the message is
// dropped, not kept for later.
void SocketManager::SendProtocol(const chat::ChatMessages& messages) {
    if (socket)
        socket->BeginSend(Frame(messages));
    UpdateOutsideWait();
}

void SocketManager::SendChatMessages(SendType sendType, const std::string& msg, const std::string& nickname) {
    chat::ChatMessages messages = CreateChatMessages(chat::send);
    chat::ChatSendMessage& line = *messages.mutable_chat_send_message();
    line.set_channelid(ChannelIdx);
    line.set_send_type(static_cast<chat::SendType>(sendType));
    line.set_messages(ChattingManager::checkWords(msg));
    // For a line to the channel `nickname` is ignored and the player's own name stays in the
    // message.
    if (sendType == SendType::ToUser)
        line.set_nick_name(nickname);
    SendProtocol(messages);
}

void SocketManager::SendChangeChannel(int channelIdx, std::function<void(int)> del) {
    // Asking for the current channel sends nothing, and `del` is dropped without being called.
    if (channelIdx == ChannelIdx)
        return;
    // Only one callback is kept, so a second request replaces the first one's. `ChannelIdx` itself
    // changes only when the answer reaches `RecvChangeChannel`.
    changeChannelDel = std::move(del);
    chat::ChatMessages messages = CreateChatMessages(chat::change_channel);
    messages.mutable_chat_change_channel_message()->set_channelid(channelIdx);
    SendProtocol(messages);
}

void SocketManager::SendItemNotice(ItemType itemType, int itemIdx, int itemValue, int itemOption) {
    // The user's id and name are already filled in by `CreateChatMessages`.
    chat::ChatMessages messages = CreateChatMessages(chat::notice);
    chat::NoticeInfoProtobuf& notice = *messages.mutable_chat_notice_message();
    notice.set_notice_type(chat::Info);
    notice.set_item_type(static_cast<int>(itemType));
    notice.set_item_idx(itemIdx);
    notice.set_item_value(itemValue);
    notice.set_item_opt(itemOption);
    SendProtocol(messages);
}

void SocketManager::CheckItemNotice(ItemType itemType, int itemIdx, int itemValue, int itemOption) {
    const TableDataManager& tables = TableDataManager::Instance();
    if (itemType == ItemType::Ships && itemOption >= AnnouncedShipOptionMin) {
        // For a ship `itemValue` is the key of its table row, while for the development level
        // below it is the level reached. A ship that the table lacks is not announced.
        const auto ship = tables.GetShipTableData(itemValue);
        if (ship && ship->Rank >= AnnouncedShipRankMin)
            SendItemNotice(itemType, itemIdx, itemValue, itemOption);
    } else if (itemType == ItemType::UserGoods && itemIdx == static_cast<int>(GoodsType::DevLevel)) {
        if (itemValue >= tables.GetClientConstValue(ClientConstKind::ChatNoticeDevLevelMin))
            SendItemNotice(itemType, itemIdx, itemValue);
    }
}

// The level is read during the call, so the profile must be updated first. The same holds for
// `SendChangeIconIdx`.
void SocketManager::SendChangeUserLv() {
    SendProtocol(CreateChatMessages(chat::change_userLv));
}

void SocketManager::SendChangeIconIdx() {
    SendProtocol(CreateChatMessages(chat::change_iconIDX));
}

} // namespace game
