#pragma once

#include "base/DateTime.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace game {

/// The chat connection's transport: a TCP client with an I/O thread of its own. It waits for the server's greeting and
/// then cuts the stream into frames, but knows nothing of what they hold.
class SocketLib {
public:
    /// Gets the greeting while `AuthFlg` is false, and each frame's payload afterwards.
    using ReceiveDel = std::function<void(std::string_view bytes)>;
    /// The link was lost, or could not be made.
    using CloseDel = std::function<void()>;

    /// The most that one read takes.
    static constexpr std::size_t MAX_DATASIZE = 2048;

    /// Both handlers are called on the I/O thread.
    SocketLib(std::string greeting, ReceiveDel onReceive, CloseDel onClose);
    ~SocketLib();

    /// Looks the host up, then tries its addresses in turn without blocking. A host that cannot be found reports
    /// nothing. Ignored unless idle.
    void Connect(const std::string& serverIp, int port);
    /// Ends the link and its thread: no handler runs after it, and it calls none. For the main thread.
    void Close();
    /// Sends keep their order. Without a connection the bytes are dropped. For the main thread and the handlers.
    void BeginSend(std::string byteData);

    /// Not asked to connect since it was made or closed.
    bool IsIdle() const { return !link_; }
    bool CheckConnect() const { return connected_; }
    /// Nothing has arrived since the last send.
    bool IsAnswerDue() const { return answerDue_; }
    /// When the last send was started, in universal time.
    base::DateTime SendTime() const { return sendTime_; }

    /// Set by the receive handler when it has answered the greeting.
    std::atomic<bool> AuthFlg = false;

private:
    class Link;

    const std::string greeting_;
    const ReceiveDel receiveDel;
    const CloseDel closeDel;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> answerDue_ = false;
    std::atomic<base::DateTime> sendTime_;
    std::unique_ptr<Link> link_;
};

} // namespace game
