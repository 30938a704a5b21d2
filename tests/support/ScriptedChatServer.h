#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

/// The far end of a chat link, worked by the test's own thread. It shares no code with the client.
class ScriptedChatServer {
public:
    ScriptedChatServer() { Listen(); }
    ~ScriptedChatServer() { Stop(); }

    static std::string Frame(const std::string& payload) { return Header(static_cast<int>(payload.size())) + payload; }
    static std::string Header(int length) {
        return {'t', 's', char(length), char(length >> 8), char(length >> 16), char(length >> 24)};
    }

    /// On a free port the first time, and on the same one after `Stop`.
    void Listen() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        Enable(listener_, SOL_SOCKET, SO_REUSEADDR);
        sockaddr_in address{AF_INET, htons(Port), {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 4) != 0)
            throw std::runtime_error("The chat port is taken");
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        Port = ntohs(address.sin_port);
    }

    void Stop() {
        close(std::exchange(peer_, -1));
        close(std::exchange(listener_, -1));
    }

    /// Takes the next client, in place of the last one.
    bool Accept(int waitMs = Patience) {
        if (!IsReadable(listener_, waitMs))
            return false;
        close(std::exchange(peer_, accept(listener_, nullptr, nullptr)));
        Enable(peer_, IPPROTO_TCP, TCP_NODELAY);
        return true;
    }

    void Write(const std::string& bytes) { send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void Trickle(const std::string& bytes) {
        for (const char byte : bytes) {
            Write({byte});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Fewer bytes when the client hangs up or stays silent.
    std::string Read(std::size_t count) {
        std::string bytes;
        for (char byte; bytes.size() < count && IsReadable(peer_, Patience) && read(peer_, &byte, 1) == 1;)
            bytes += byte;
        return bytes;
    }

    /// The payload of the client's next frame, which must be a small one.
    std::string ReadFrame() {
        const std::string header = Read(6);
        const int length = header.size() > 2 ? static_cast<unsigned char>(header[2]) : 0;
        return header == Header(length) ? Read(length) : "no frame: " + header;
    }

    bool ClientHangsUp() {
        char byte;
        return IsReadable(peer_, Patience) && read(peer_, &byte, 1) <= 0;
    }

    std::uint16_t Port = 0;

private:
    static constexpr int Patience = 10'000;

    static void Enable(int socket, int level, int option) {
        const int on = 1;
        setsockopt(socket, level, option, &on, sizeof on);
    }
    static bool IsReadable(int socket, int waitMs) {
        pollfd request{socket, POLLIN};
        return poll(&request, 1, waitMs) == 1;
    }

    int listener_ = -1;
    int peer_ = -1;
};
