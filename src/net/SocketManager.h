#pragma once

#include "core/Singleton.h"
#include "engine/host/OutsideWait.h"
#include "net/chat/RecvBufList.h"

#include <atomic>
#include <deque>
#include <map>

namespace game {

class ChatData;
class SocketLib;
enum class ChatKind : int;
enum class ItemType : int;

/// A whisper, or a line to the channel.
NAMED_ENUM(SendType, ToUser, ToChannel);

/// Runs the chat connection: logs in, sends, applies what arrives on the main thread, keeps the history, and rebuilds
/// a link that is lost or silent.
class SocketManager : public Singleton<SocketManager> {
public:
    using Lines = std::deque<std::shared_ptr<ChatData>>;

    /// A kind's oldest line leaves once the history holds more of that kind than this.
    static constexpr std::size_t ChatCountMax = 100;

    SocketManager();
    ~SocketManager() override;

    using Singleton::Init;
    /// Makes a fresh transport; `msgClear` also empties the history.
    void Init(bool msgClear);
    void Connect();
    void Disconnect();
    bool CheckConnect() const;
    /// Asks for the link to be rebuilt. For any thread.
    void RecvCloseSocket() { isRetry = true; }

    /// The line shows when the server sends it back. `nickname` is the receiver of a whisper.
    void SendChatMessages(SendType sendType, const std::string& msg, const std::string& nickname = {});
    /// The callback gets the channel that the player ends up in.
    void SendChangeChannel(int channelIdx, std::function<void(int)> del);
    /// The answer still changes the channel, but the callback is not called.
    void WithdrawChangeChannel() { changeChannelDel = nullptr; }
    void SendItemNotice(ItemType itemType, int itemIdx, int itemValue, int itemOption = 0);
    /// Announces the item if it is a lucky ship of some rank, or a high enough development level.
    void CheckItemNotice(ItemType itemType, int itemIdx, int itemValue, int itemOption = 0);
    void SendChangeUserLv();
    void SendChangeIconIdx();

    /// Returns the line that tells of it, which joins the history.
    std::shared_ptr<ChatData> SetChannelIdx(int channelIdx);
    void AddChatData(std::shared_ptr<ChatData> chatData);
    void SetNoticeChatData(std::shared_ptr<ChatData> chatData) { NoticeChatData = std::move(chatData); }
    std::size_t ChatCount(ChatKind kind) const;
    /// What the transport hands over, on its I/O thread: the greeting, then each frame's payload, which waits for the
    /// main thread. Throws on a payload that holds no envelope.
    void RecvData(std::string_view bytes);

    /// Every new line but the one that follows the login.
    Event<const std::shared_ptr<ChatData>&> ChatMessageDel;
    bool GuildOldMsgFlg = false;
    int ChannelIdx = 0;
    /// The history, in order of arrival: whole, and by kind.
    Lines ChatDatas;
    std::map<ChatKind, Lines> ChatDatasDic;
    /// The chat screen's own selection from the history.
    Lines FilterChatDatas;
    /// The server's latest notice, which is no part of the history.
    std::shared_ptr<ChatData> NoticeChatData;

private:
    void Update() override;
    void OnDestroy() override;
    void CheckLink();
    void UpdateOutsideWait();
    Routine RetryConnect();

    void SendProtocol(const chat::ChatMessages& messages);
    void RecvChatMessages(const chat::ChatMessages& messages);
    void RecvChangeChannel(int channelIdx);
    void RecvLine(const std::shared_ptr<ChatData>& line);
    void ClearHistory();

    RecvBufList recvBufList;
    std::function<void(int)> changeChannelDel;
    std::atomic<bool> isRetry = false;
    /// The hello text and the login frame. Made before the I/O thread starts, so that it never reads the profile.
    std::string greetingAnswer_;
    DateTime connectTime_;
    std::optional<OutsideWait> outsideWait_;
    /// Last, so that its thread ends before the members it uses.
    std::unique_ptr<SocketLib> socket;
};

} // namespace game
