#include "server/chat/ChatServer.h"

#include "base/Faults.h"
#include "base/Format.h"
#include "server/chat/ChatRoom.h"
#include "server/frame/Descriptors.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace server {
namespace {

using asio::ip::tcp;

constexpr std::string_view Magic = "ts";
constexpr std::size_t LengthBytes = 4;
constexpr std::size_t MaxPayloadBytes = 16 << 10;
/// A client that falls this far behind is dropped.
constexpr std::size_t MaxUnsentBytes = 1 << 20;
constexpr std::chrono::milliseconds AcceptRetryDelay{100};
/// Of the descriptors that the process may open. The web server takes a quarter.
constexpr double ShareOfDescriptors = 0.5;

std::size_t ReadLength(std::string_view littleEndian) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < LengthBytes; ++i)
        length |= std::size_t{static_cast<unsigned char>(littleEndian[i])} << (8 * i);
    return length;
}

std::string Frame(const std::string& payload) {
    std::string frame(Magic);
    for (std::size_t i = 0; i < LengthBytes; ++i)
        frame += static_cast<char>(payload.size() >> (8 * i));
    return frame + payload;
}

class Connection;

/// Whoever watches what is sent; set from any thread.
class SendWatch {
public:
    void Set(std::function<void(const std::string&)> watcher) {
        const std::scoped_lock lock(mutex_);
        watcher_ = std::move(watcher);
    }
    void Sent(const std::string& payload) {
        const std::scoped_lock lock(mutex_);
        if (watcher_)
            base::Guard("the chat's watcher", [&] { watcher_(payload); });
    }

private:
    std::mutex mutex_;
    std::function<void(const std::string&)> watcher_;
};

/// The connections that hold a descriptor. Once they are as many as the limit allows, a newcomer takes the place of the
/// oldest that has not logged in, so that no crowd of silent sockets can lock the players out.
struct Crowd {
    std::size_t Limit = ConnectionLimit(ShareOfDescriptors);
    std::size_t Open = 0;
    std::list<std::weak_ptr<Connection>> Waiting; ///< Those that have not logged in, the oldest first.
};

/// One client. It lives for as long as a read or a write is under way.
class Connection : public ChatLink, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const ServerOptions& options, ChatRoom& room, Crowd& crowd, SendWatch& watch)
        : socket_(std::move(socket)), options_(options), room_(room), crowd_(crowd), watch_(watch),
          timer_(socket_.get_executor()) {
        ++crowd_.Open;
        asio::error_code ignored;
        peer_ = socket_.remote_endpoint(ignored).address().to_string();
        socket_.set_option(tcp::no_delay(true), ignored);
    }
    ~Connection() override {
        Close();
        room_.Leave(*this);
    }

    void Greet() {
        waiting_ = crowd_.Waiting.insert(crowd_.Waiting.end(), weak_from_this());
        CloseAfter(options_.ChatLoginTime);
        Write(options_.WelcomeMessage);
        Read(options_.HelloMessage.size(), [this] {
            if (received_ == options_.HelloMessage)
                ReadFrame();
        });
    }

    /// Gives back the descriptor at once. What is under way ends, and with it the connection.
    void Close() {
        if (!socket_.is_open())
            return;
        asio::error_code ignored;
        socket_.close(ignored);
        timer_.cancel();
        --crowd_.Open;
        StopWaiting();
    }

    void Send(const std::string& payload) override {
        watch_.Sent(payload);
        Write(Frame(payload));
    }
    const std::string& Peer() const override { return peer_; }

private:
    /// Goes on when that many bytes are in `received_`. A step that starts no further read ends the connection.
    void Read(std::size_t size, std::function<void()> next) {
        received_.resize(size);
        asio::async_read(socket_, asio::buffer(received_),
                         [self = shared_from_this(), next = std::move(next)](asio::error_code error, std::size_t) {
                             if (!error)
                                 base::Guard("the chat server", next);
                         });
    }

    void ReadFrame() {
        Read(Magic.size() + LengthBytes, [this] {
            const std::size_t length = ReadLength(std::string_view(received_).substr(Magic.size()));
            if (received_.starts_with(Magic) && length <= MaxPayloadBytes)
                ReadPayload(length);
        });
    }

    void ReadPayload(std::size_t length) {
        Read(length, [this] {
            if (!room_.Receive(*this, received_)) {
                room_.Leave(*this);
                return;
            }
            StopWaiting();
            CloseAfter(options_.ChatSilenceTime);
            ReadFrame();
        });
    }

    void Write(const std::string& bytes) {
        unsent_ += bytes;
        if (unsent_.size() > MaxUnsentBytes)
            Close();
        if (!sending_.empty() || unsent_.empty())
            return;
        sending_.swap(unsent_);
        asio::async_write(socket_, asio::buffer(sending_),
                          [self = shared_from_this()](asio::error_code error, std::size_t) {
                              self->sending_.clear();
                              if (!error)
                                  self->Write({});
                          });
    }

    /// Unless a frame comes first, or the connection is closed.
    void CloseAfter(std::chrono::milliseconds time) {
        timer_.expires_after(time);
        timer_.async_wait([weak = weak_from_this()](asio::error_code error) {
            if (const auto self = weak.lock(); self && !error)
                self->Close();
        });
    }

    void StopWaiting() {
        if (waiting_)
            crowd_.Waiting.erase(*std::exchange(waiting_, std::nullopt));
    }

    tcp::socket socket_;
    const ServerOptions& options_;
    ChatRoom& room_;
    Crowd& crowd_;
    SendWatch& watch_;
    std::optional<std::list<std::weak_ptr<Connection>>::iterator> waiting_;
    asio::steady_timer timer_;
    std::string peer_;
    std::string received_;
    std::string sending_;
    std::string unsent_;
};

} // namespace

class ChatServer::Listener {
public:
    Listener(const ServerOptions& options, FindSpeaker findSpeaker)
        : options_(options), room_(std::move(findSpeaker)), acceptor_(Listen()),
          port_(acceptor_.local_endpoint().port()) {
        Accept();
        thread_ = std::jthread([this] { context_.run(); });
    }
    ~Listener() { context_.stop(); }

    int Port() const { return port_; }

    SendWatch Sending;

private:
    tcp::acceptor Listen() try {
        const auto found = tcp::resolver(context_).resolve(tcp::v4(), options_.Host, std::to_string(options_.ChatPort));
        return {context_, found.begin()->endpoint()};
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            base::Format("cannot listen on {0}:{1}: {2}", options_.Host, options_.ChatPort, error.what()));
    }

    void Accept() {
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error)
                Admit(std::move(socket));
            // Out of descriptors, accepting again at once would only spin.
            pause_.expires_after(error ? AcceptRetryDelay : std::chrono::milliseconds(0));
            pause_.async_wait([this](asio::error_code) { Accept(); });
        });
    }

    void Admit(tcp::socket socket) {
        const auto connection = std::make_shared<Connection>(std::move(socket), options_, room_, crowd_, Sending);
        while (crowd_.Open > crowd_.Limit && !crowd_.Waiting.empty()) {
            if (const auto oldest = crowd_.Waiting.front().lock())
                oldest->Close();
            else
                crowd_.Waiting.pop_front();
        }
        // When all the others have logged in, the newcomer is the one to go.
        if (crowd_.Open <= crowd_.Limit)
            connection->Greet();
    }

    const ServerOptions& options_;
    // These two outlive the context, whose end destroys the connections.
    ChatRoom room_;
    Crowd crowd_;
    asio::io_context context_;
    tcp::acceptor acceptor_;
    asio::steady_timer pause_{context_};
    const int port_;
    std::jthread thread_;
};

ChatServer::ChatServer(const ServerOptions& options, FindSpeaker findSpeaker)
    : listener_(std::make_unique<Listener>(options, std::move(findSpeaker))) {}

ChatServer::~ChatServer() = default;

int ChatServer::Port() const {
    return listener_->Port();
}

void ChatServer::Watch(std::function<void(const std::string& payload)> watcher) {
    listener_->Sending.Set(std::move(watcher));
}

} // namespace server
