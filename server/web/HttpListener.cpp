/*
 * Takes HTTP requests on one gathering thread and answers them on a pool of workers. Gather polls
 * the sockets, Accept adds newcomers to arrivals_, and Receive collects their bytes until
 * RequestLength says that a request is whole. Hand then passes it to a worker, where Serve lets
 * the library process it through a GatheredStream, so a slow sender never occupies a worker. The
 * gathering thread alone works on arrivals_ and gatheredBytes_, while connections_ and stopping_
 * are shared under mutex_.
 */
#include "server/web/HttpListener.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/frame/Descriptors.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <charconv>
#include <cstring>
#include <utility>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t Workers = 8;
constexpr std::size_t MaxHeaderBytes = 64 << 10;
/// What all the requests on their way may hold together before the oldest is dropped.
constexpr std::size_t MaxGatheredBytes = 64 << 20;
/// Of the descriptors that the process may open. The chat takes half.
constexpr double ShareOfDescriptors = 0.25;
/// Out of descriptors, accepting again at once would only spin.
constexpr std::chrono::milliseconds AcceptRetryDelay{100};
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeaderEnd = "\r\n\r\n";

// Each worker has its own, set by Serve, so that CutConnection finds the connection of the request
// that its own thread is handling.
thread_local socket_t servedSocket = INVALID_SOCKET;

/// The value of a header, in lower case, or nothing when it is missing.
std::string HeaderValue(std::string_view headers, std::string_view name) {
    for (const std::string& line : base::Split(headers, '\n')) {
        const std::size_t colon = line.find(':');
        // The name asked for must be in lower case, since the line's own is lowered before they
        // are compared. The first match wins.
        if (colon != std::string::npos && base::ToLower(base::Trim(line.substr(0, colon))) == name)
            return base::ToLower(base::Trim(std::string_view(line).substr(colon + 1)));
    }
    return {};
}

/// Where a chunked body that starts at the position ends: 0 while more is to come, nothing when it cannot be read.
std::optional<std::size_t> ChunkedEnd(std::string_view bytes, std::size_t position) {
    // Each turn reads a size line and skips the chunk behind it. For "5\r\nhello\r\n0\r\n\r\n"
    // from position 0, the size line leads to 3, the chunk and its line end to 10, the zero line
    // to 13, and the closing line end gives 15.
    while (true) {
        const std::size_t lineEnd = bytes.find(LineEnd, position);
        if (lineEnd == std::string_view::npos)
            return 0;
        const std::string_view line = bytes.substr(position, lineEnd - position);
        // Anything after a semicolon is a chunk extension and is not part of the size.
        const std::string_view digits = base::Trim(line.substr(0, line.find(';')));
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        // The number must fill the whole text, because from_chars stops without an error at the
        // first character that is not a hexadecimal digit.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        position = lineEnd + LineEnd.size();
        if (size == 0) {
            // After the last chunk comes either an empty line at once or trailer lines that end
            // with one.
            if (bytes.substr(position).starts_with(LineEnd))
                return position + LineEnd.size();
            const std::size_t trailersEnd = bytes.find(HeaderEnd, position);
            return trailersEnd == std::string_view::npos ? 0 : trailersEnd + HeaderEnd.size();
        }
        if (bytes.size() - position < size + LineEnd.size())
            return 0;
        if (bytes.substr(position + size, LineEnd.size()) != LineEnd)
            return std::nullopt;
        position += size + LineEnd.size();
    }
}

/// How many bytes the whole request takes: 0 while that is not known yet, nothing for a request that cannot be read.
std::optional<std::size_t> RequestLength(std::string_view bytes) {
    const std::size_t headerEnd = bytes.find(HeaderEnd);
    // Zero can stand for "not known yet" because a whole request has at least the four bytes that
    // end its headers. Headers that grow past the limit without ending are given up.
    if (headerEnd == std::string_view::npos)
        return bytes.size() > MaxHeaderBytes ? std::nullopt : std::optional<std::size_t>(0);
    const std::size_t bodyStart = headerEnd + HeaderEnd.size();
    const std::string_view headers = bytes.substr(0, headerEnd);
    // Chunked encoding is looked at first, so a Content-Length beside it has no say. With neither,
    // the request ends with its headers.
    if (HeaderValue(headers, "transfer-encoding").find("chunked") != std::string::npos)
        return ChunkedEnd(bytes, bodyStart);
    const std::string length = HeaderValue(headers, "content-length");
    if (length.empty())
        return bodyStart;
    const auto bodySize = base::ParseInt64(length);
    if (!bodySize || *bodySize < 0)
        return std::nullopt;
    // Headers of 100 bytes, the 4 that end them and a body of 20 make 124.
    return bodyStart + static_cast<std::size_t>(*bodySize);
}

/// Answers without a worker, as well as the socket lets it at once, and closes.
void Refuse(socket_t socket, std::string_view status) {
    const std::string reply = "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // Receive calls this on the gathering thread, which must not wait for one client while the
    // others stand in line.
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    close(socket);
}

/// A request that has arrived whole, for the library to read, and the socket that its reply goes to.
class GatheredStream final : public httplib::Stream {
public:
    // The request and the peer are kept as references, so they must outlive the stream. Serve
    // passes parts of its arrival, which does.
    GatheredStream(const std::string& request, socket_t socket, const std::string& peer, int peerPort,
                   Clock::time_point deadline)
        : request_(request), socket_(socket), peer_(peer), peerPort_(peerPort), deadline_(deadline) {}

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return WaitToWrite(); }

    ssize_t read(char* bytes, size_t size) override {
        // Once everything is read the count is 0, which tells the library that the stream has
        // ended.
        const std::size_t count = std::min(size, request_.size() - read_);
        std::memcpy(bytes, request_.data() + read_, count);
        read_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        while (true) {
            const ssize_t sent = send(socket_, bytes, size, MSG_NOSIGNAL);
            // The socket does not block, so a full send buffer shows as EAGAIN and is waited out
            // here. A partial send is returned as it is, and the count tells how much went.
            if (sent >= 0 || (errno != EAGAIN && errno != EINTR) || !WaitToWrite())
                return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = peer_;
        port = peerPort_;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
            ip = text;
            port = ntohs(address.sin_port);
        }
    }

    socket_t socket() const override { return socket_; }

private:
    // The deadline is one for the whole reply, not for each write. Rounding up keeps a remainder
    // such as 0.4 ms from becoming 0 and being taken for expiry.
    bool WaitToWrite() const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        pollfd watched{socket_, POLLOUT, 0};
        // poll also returns for an error or a hang-up, so POLLOUT itself is checked.
        return left > 0 && poll(&watched, 1, static_cast<int>(left)) > 0 && (watched.revents & POLLOUT) != 0;
    }

    const std::string& request_;
    std::size_t read_ = 0;
    const socket_t socket_;
    const std::string& peer_;
    const int peerPort_;
    const Clock::time_point deadline_;
};

} // namespace

HttpListener::HttpListener(std::chrono::milliseconds requestTime, std::size_t maxRequestBytes)
    : requestTime_(requestTime), maxRequestBytes_(maxRequestBytes),
      maxConnections_(ConnectionLimit(ShareOfDescriptors)) {
    set_tcp_nodelay(true);
    set_address_family(AF_INET);
    // The library's own choice would let two servers share one port.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

HttpListener::~HttpListener() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock that Hand takes before it registers a connection. A socket is
        // therefore either in the set and shut down here, or closed by Hand. The shutdown also
        // wakes a worker that is waiting to write.
        stopping_ = true;
        for (const socket_t socket : connections_)
            shutdown(socket, SHUT_RDWR);
    }
    // The gathering thread ends before the pool because it hands work to it. The descriptors are
    // closed last, when neither uses them any more.
    if (gatherer_.joinable()) {
        eventfd_write(wake_, 1);
        gatherer_.join();
    }
    if (workers_)
        workers_->shutdown();
    if (wake_ >= 0)
        close(wake_);
    if (const socket_t listening = svr_sock_.exchange(INVALID_SOCKET); listening != INVALID_SOCKET)
        close(listening);
}

int HttpListener::Bind(const std::string& host, int port) {
    // Port 0 asks for any free port. The result is the port that was bound, and 0 means failure,
    // for which the library gives a negative number here.
    if (port == 0)
        return std::max(bind_to_any_port(host), 0);
    return bind_to_port(host, port) ? port : 0;
}

void HttpListener::Start() {
    ::listen(svr_sock_, SOMAXCONN); // The library's queue holds only five waiting clients.
    // Accept takes clients until none is left, and on a blocking socket that last call would hold
    // up the gathering thread.
    fcntl(svr_sock_, F_SETFL, fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    workers_ = std::make_unique<httplib::ThreadPool>(Workers);
    // Comes last, because Gather uses the listening socket, wake_ and workers_ from its first
    // turn.
    gatherer_ = std::thread([this] { Gather(); });
}

void HttpListener::CutConnection() {
    // Shut down but not closed: Serve still holds the descriptor and closes it when the request is
    // done.
    shutdown(servedSocket, SHUT_RDWR);
}

void HttpListener::Gather() {
    std::vector<pollfd> watched;
    while (true) {
        const Clock::time_point now = Clock::now();
        // Newcomers join at the back with the same allowance of time, so the front always has the
        // earliest deadline and looking there is enough.
        while (!arrivals_.empty() && arrivals_.front().Deadline <= now)
            DropOldest();
        const bool accepting = now >= acceptAgain_;
        // Slot 0 is the wake-up, slot 1 the listening socket, and the arrivals follow from 2 in
        // their own order. poll ignores a negative descriptor, so the slots keep their places
        // while accepting is paused.
        watched = {{wake_, POLLIN, 0}, {accepting ? svr_sock_.load() : -1, POLLIN, 0}};
        for (const Arrival& arrival : arrivals_)
            watched.push_back({arrival.Socket, POLLIN, 0});
        Clock::time_point until = Clock::time_point::max();
        if (!arrivals_.empty())
            until = arrivals_.front().Deadline;
        if (!accepting)
            until = std::min(until, acceptAgain_);
        // Rounded up, so that poll does not return just before the deadline and spin. With nothing
        // to wait for, -1 waits without limit.
        const int timeout = until == Clock::time_point::max()
                                ? -1
                                : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
        poll(watched.data(), watched.size(), timeout);

        if (watched[0].revents != 0)
            break;
        auto arrival = arrivals_.begin();
        for (std::size_t i = 2; i < watched.size(); ++i) {
            // The iterator moves on before the entry may be erased, which keeps it valid and in
            // step with the slots.
            const auto current = arrival++;
            if (watched[i].revents != 0 && !Receive(*current)) {
                // For a request that was handed over this subtracts 0, since Receive has already
                // counted its bytes out and left the entry empty.
                gatheredBytes_ -= current->Bytes.size();
                arrivals_.erase(current);
            }
        }
        while (gatheredBytes_ > MaxGatheredBytes && DropOldest()) {
        }
        // Accepting waits until the slots are dealt with, because it adds and drops arrivals, and
        // the two sequences would no longer match.
        if (watched[1].revents != 0)
            Accept();
    }
    while (DropOldest()) {
    }
}

void HttpListener::Accept() {
    while (true) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        const socket_t socket =
            accept4(svr_sock_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket == INVALID_SOCKET) {
            const bool outOfDescriptors = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
            // Dropping the oldest arrival frees a descriptor, so the accept is tried again at
            // once. With none to drop, accepting pauses until acceptAgain_. Other errors, among
            // them the one for an empty queue, lead back to poll.
            if (outOfDescriptors && DropOldest())
                continue;
            if (outOfDescriptors)
                acceptAgain_ = Clock::now() + AcceptRetryDelay;
            return;
        }
        std::size_t working = 0;
        {
            const std::scoped_lock lock(mutex_);
            working = connections_.size();
        }
        // Once its share of the descriptors is taken, a newcomer takes the place of the slowest.
        if (arrivals_.size() + working >= maxConnections_ && !DropOldest()) {
            // Everything in the share is then with the workers, whose connections are not dropped
            // for a newcomer.
            close(socket);
            continue;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        char peer[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &address.sin_addr, peer, sizeof peer);
        // The time runs from here for the whole request, so a client that sends byte by byte gains
        // none.
        arrivals_.push_back({socket, peer, ntohs(address.sin_port), Clock::now() + requestTime_, {}});
    }
}

bool HttpListener::Receive(Arrival& arrival) {
    char buffer[16 << 10];
    bool ended = false;
    // Reading stops once the limit is passed, which leaves at most one buffer more than allowed,
    // and the size check below refuses it.
    while (arrival.Bytes.size() <= maxRequestBytes_) {
        const ssize_t count = recv(arrival.Socket, buffer, sizeof buffer, 0);
        if (count > 0) {
            arrival.Bytes.append(buffer, static_cast<std::size_t>(count));
            gatheredBytes_ += static_cast<std::size_t>(count);
        } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
            // The client may have closed its side after a whole request, so what has arrived is
            // judged before the socket is closed.
            ended = true;
            break;
        } else if (errno == EAGAIN) {
            break;
        }
    }

    const std::optional<std::size_t> length = RequestLength(arrival.Bytes);
    if (!length) {
        Refuse(arrival.Socket, "400 Bad Request");
        return false;
    }
    // The second test catches a request whose length is still unknown, such as a chunked one that
    // keeps growing.
    if (*length > maxRequestBytes_ || arrival.Bytes.size() > maxRequestBytes_) {
        Refuse(arrival.Socket, "413 Payload Too Large");
        return false;
    }
    if (*length != 0 && arrival.Bytes.size() >= *length) {
        // Counted out before the bytes move away. The false that follows makes Gather erase the
        // emptied entry, while the socket lives on with the worker.
        gatheredBytes_ -= arrival.Bytes.size();
        Hand(std::exchange(arrival, {}));
        return false;
    }
    if (ended) {
        close(arrival.Socket);
        return false;
    }
    // A client that waits for leave to send its body gets it once the headers are in. The library would say it again,
    // which a client takes as it takes the first.
    if (!arrival.Continued && *length != 0) {
        arrival.Continued = true;
        const std::string_view headers = std::string_view(arrival.Bytes).substr(0, arrival.Bytes.find(HeaderEnd));
        constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
        if (HeaderValue(headers, "expect") == "100-continue")
            send(arrival.Socket, Continue.data(), Continue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return true;
}

bool HttpListener::DropOldest() {
    if (arrivals_.empty())
        return false;
    close(arrivals_.front().Socket);
    gatheredBytes_ -= arrivals_.front().Bytes.size();
    arrivals_.pop_front();
    return true;
}

void HttpListener::Hand(Arrival arrival) {
    {
        const std::scoped_lock lock(mutex_);
        if (stopping_) {
            close(arrival.Socket);
            return;
        }
        // Registered before a worker gets it, so that the destructor can shut it down even while
        // it waits in the queue.
        connections_.insert(arrival.Socket);
    }
    workers_->enqueue([this, arrival = std::move(arrival)] { Serve(arrival); });
}

// One request a connection: no idle client holds anything, and no client library re-sends unasked on a stale link.
void HttpListener::Serve(const Arrival& arrival) {
    servedSocket = arrival.Socket;
    bool stopping = false;
    {
        const std::scoped_lock lock(mutex_);
        stopping = stopping_;
    }
    if (!stopping) {
        // The reply gets a fresh allowance of time, whatever the request took to arrive or to wait
        // for a worker.
        GatheredStream stream(arrival.Bytes, arrival.Socket, arrival.Peer, arrival.PeerPort,
                              Clock::now() + requestTime_);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
    // Both steps happen under the lock. Once closed, the number can be given to a new connection,
    // and one still in the set would let the destructor shut down the wrong socket.
    const std::scoped_lock lock(mutex_);
    connections_.erase(arrival.Socket);
    close(arrival.Socket);
}

} // namespace server
