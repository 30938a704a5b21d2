#pragma once

#include <arpa/inet.h>
#include <chat_messages.pb.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// A blocking TCP client, which frames what it sends and receives as the chat does.
class Link {
public:
    explicit Link(int port, const char* from = "127.0.0.1") : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in here{AF_INET, 0, {inet_addr(from)}};
        const sockaddr_in there{AF_INET, htons(static_cast<std::uint16_t>(port)), {inet_addr("127.0.0.1")}};
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&here), sizeof here), 0);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&there), sizeof there), 0);
    }
    ~Link() { close(socket_); }

    void Write(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    std::string Read(std::size_t size) const {
        std::string bytes(size, 0);
        bytes.resize(std::max<ssize_t>(0, recv(socket_, bytes.data(), size, MSG_WAITALL)));
        return bytes;
    }
    /// All that comes until the far end closes the link.
    std::string ReadToEnd() const {
        std::string bytes;
        for (std::string more; !(more = Read(4096)).empty();)
            bytes += more;
        return bytes;
    }
    /// Whether the far end closes the link within the time, having sent nothing.
    bool ClosesWithin(std::chrono::milliseconds time) const {
        pollfd watched{socket_, POLLIN, 0};
        char byte = 0;
        return poll(&watched, 1, static_cast<int>(time.count())) > 0 && recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
    }
    bool IsClosed() const {
        errno = 0;
        return Read(1).empty() && errno != EAGAIN;
    }

    void Send(const std::string& payload) const {
        Write(std::string{'t', 's', static_cast<char>(payload.size()), 0, 0, 0} + payload);
    }
    void Send(const chat::ChatMessages& message) const { Send(message.SerializeAsString()); }
    chat::ChatMessages Receive() const {
        const std::string header = Read(6);
        chat::ChatMessages message;
        EXPECT_TRUE(header.starts_with("ts") &&
                    message.ParseFromString(Read(static_cast<unsigned char>(header.at(2)))));
        return message;
    }

private:
    int socket_;
};

/// Links that each send their request a byte every two seconds, which no read's time-out notices.
class Trickle {
public:
    /// Beyond the most, a new link takes the place of the oldest.
    explicit Trickle(std::size_t most) : most_(most) {}

    void Add(int port, std::string request) {
        auto link = std::make_unique<Link>(port);
        const std::lock_guard lock(mutex_);
        if (links_.size() == most_)
            links_.erase(links_.begin());
        links_.push_back({std::move(link), std::move(request)});
    }
    /// How many times each link has had its next byte.
    int Beats() const { return beats_; }

private:
    struct Slow {
        std::unique_ptr<Link> Socket;
        std::string Rest;
    };

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            {
                const std::lock_guard lock(mutex_);
                for (auto& [link, rest] : links_) {
                    if (!rest.empty())
                        link->Write(rest.substr(0, 1));
                    rest.erase(0, 1);
                }
            }
            ++beats_;
            for (int tenth = 0; tenth < 20 && !stop.stop_requested(); ++tenth)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const std::size_t most_;
    std::mutex mutex_;
    std::vector<Slow> links_;
    std::atomic<int> beats_ = 0;
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

} // namespace server
