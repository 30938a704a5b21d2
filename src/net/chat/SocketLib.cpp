/*
 * Runs one TCP connection on a thread of its own and hands what arrives to the owner's handlers.
 * `Connect` builds a `Link`, which looks the host up on the calling thread, starts on its
 * addresses and then keeps one read pending. Bytes pass through the frame buffer, first in search
 * of the greeting until `AuthFlg` is set, then as payloads. Sends are posted to the I/O thread, so
 * the socket and the buffers need no lock, while the flags that both threads read are atomic.
 */
#include "net/chat/SocketLib.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Log.h"
#include "net/chat/ChatFrames.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <thread>

namespace game {

using asio::ip::tcp;
using namespace base;

namespace {

/// A handler's failure must not end the receive loop.
template <class Handler>
void CallGuarded(std::string_view logPrefix, Handler handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        Log::Error(std::string(logPrefix) + failure.what());
    }
}

} // namespace

/// One connection. Once started, only its own thread touches the socket and the buffers.
class SocketLib::Link {
public:
    explicit Link(SocketLib& owner) : owner_(owner) {}

    /// False when the host cannot be found.
    bool Start(const std::string& host, int port) {
        asio::error_code error;
        addresses_ = tcp::resolver(io_).resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
        if (error || addresses_.empty())
            return false;
        // Must come before the thread starts: `run` returns at once when the context has no work,
        // and this pending connect is its first.
        TryAddress(addresses_.begin());
        thread_ = std::thread([this] { io_.run(); });
        return true;
    }

    // The close is posted so that it happens on the I/O thread. If the link was lost earlier, that
    // thread has already run out of work and the join simply returns. A handler must not get here,
    // since a thread cannot join itself.
    void Stop() {
        asio::post(io_, [this] { CloseSocket(); });
        thread_.join();
    }

    void Send(std::string bytes) {
        asio::post(io_, [this, bytes = std::move(bytes)] {
            waiting_ += bytes;
            SendWaiting();
        });
    }

private:
    using Addresses = tcp::resolver::results_type;

    /// Not `asio::async_connect`, which gives up at an address whose family the device lacks.
    void TryAddress(Addresses::iterator address) {
        if (address == addresses_.end())
            return Lose();
        // A fresh, unopened socket for each try, so that `async_connect` opens it for the family
        // of this address, IPv4 or IPv6.
        socket_ = tcp::socket(io_);
        socket_.async_connect(*address, [this, address](asio::error_code error) { Connect_Complete(error, address); });
    }

    void Connect_Complete(asio::error_code error, Addresses::iterator address) {
        if (closed_)
            return;
        if (error)
            return TryAddress(++address);
        // `error` only keeps a failure from throwing; the connection goes on without the option.
        socket_.set_option(tcp::no_delay(true), error);
        owner_.connected_ = true;
        BeginReceive();
    }

    void BeginReceive() {
        const auto space = frames_.FreeSpace();
        socket_.async_read_some(asio::buffer(space.data(), std::min(space.size(), MAX_DATASIZE)),
                                [this](asio::error_code error, std::size_t count) { EndNetRecive(error, count); });
    }

    void EndNetRecive(asio::error_code error, std::size_t count) {
        if (closed_)
            return;
        if (error) {
            Log::Info(error == asio::error::eof ? Format("BYTE RECEIVE ZERO ERROR == _result :{0}", count)
                                                : Format("_result : {0}\nEndNetRecive : {1}", count, error.message()));
            return Lose();
        }
        // Any bytes count as an answer, even part of a frame.
        owner_.answerDue_ = false;
        try {
            copy_RecvBuffer(count);
        } catch (const std::exception& failure) {
            Log::Error(Format("SocketLib.copy_RecvBuffer()== {0}", failure.what()));
            return Lose();
        }
        BeginReceive();
    }

    void copy_RecvBuffer(std::size_t count) {
        frames_.Commit(count);
        // The handler has to set `AuthFlg` to end this loop; otherwise another greeting is looked
        // for. Bytes that came behind the greeting in the same read go on to the frame loop below.
        while (!owner_.AuthFlg) {
            if (!frames_.SkipGreeting(owner_.greeting_))
                return;
            CallreceiveDel(owner_.greeting_);
        }
        while (const auto payload = frames_.Next())
            CallreceiveDel(*payload);
    }

    void CallreceiveDel(std::string_view bytes) {
        CallGuarded("SocketLib.CallreceiveDel()== ", [&] { owner_.receiveDel(bytes); });
    }

    /// One write at a time: two at once could mix their bytes.
    void SendWaiting() {
        // A non-empty `sending_` marks a write under way. If B and C are posted while A is being
        // written, they gather in `waiting_` and leave together as BC.
        if (closed_ || !sending_.empty() || waiting_.empty())
            return;
        sending_.swap(waiting_);
        asio::async_write(socket_, asio::buffer(sending_),
                          [this](asio::error_code error, std::size_t) { SendCallBack(error); });
    }

    /// A failed send leaves the link alone: the next read, or the silence, tells that it is gone.
    void SendCallBack(asio::error_code error) {
        if (error && !closed_)
            Log::Info(Format("SocketLib.SendCallBack() errorCode == {0}", error.value()));
        // Only now may the buffer change, because the write used it in place. Clearing it also
        // lets the next write start.
        sending_.clear();
        SendWaiting();
    }

    void Lose() {
        // The handler runs while the owner still counts as busy: `link_` stays set until `Close`,
        // and `Connect` is ignored until then.
        CallGuarded("SocketLib.CloseCall()== ", owner_.closeDel);
        CloseSocket();
    }

    /// Every pending operation then ends, and the thread with them.
    void CloseSocket() {
        // Completions that were already queued see this flag and return without reporting a loss
        // or starting another read.
        closed_ = true;
        owner_.connected_ = false;
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    SocketLib& owner_;
    asio::io_context io_;
    Addresses addresses_;
    // Declared after `io_`, so that it is destroyed before the context it belongs to.
    tcp::socket socket_{io_};
    ChatFrames frames_;
    std::string sending_;
    std::string waiting_;
    bool closed_ = false;
    std::thread thread_;
};

SocketLib::SocketLib(std::string greeting, ReceiveDel onReceive, CloseDel onClose)
    : greeting_(std::move(greeting)), receiveDel(std::move(onReceive)), closeDel(std::move(onClose)),
      sendTime_(Clock::UtcNow()) {}

SocketLib::~SocketLib() {
    Close();
}

void SocketLib::Connect(const std::string& serverIp, int port) {
    // Ports from 0 to 65535 pass; -1 or 65536 is ignored like an empty host.
    if (!IsIdle() || serverIp.empty() || !std::in_range<std::uint16_t>(port))
        return;
    AuthFlg = false;
    try {
        link_ = std::make_unique<Link>(*this);
        if (!link_->Start(serverIp, port))
            link_.reset();
    } catch (const std::system_error&) {
        link_.reset(); // Out of sockets or threads; a later call may have better luck.
    }
}

void SocketLib::Close() {
    if (IsIdle())
        return;
    link_->Stop();
    link_.reset();
    // After the join, so no handler's send can raise it again.
    answerDue_ = false;
}

void SocketLib::BeginSend(std::string byteData) {
    if (!connected_)
        return;
    sendTime_ = Clock::UtcNow();
    // Set before the bytes are posted; set later, it could overwrite the clearing done by a quick
    // answer.
    answerDue_ = true;
    link_->Send(std::move(byteData));
}

} // namespace game
