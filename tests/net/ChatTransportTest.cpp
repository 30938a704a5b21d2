/*
 * Drives a SocketLib against a scripted server on the loopback address, and checks how the byte
 * stream is cut into messages, when a link counts as lost and that sends stay in order. Tests
 * connect through the fixture, which waits for both ends; the handler then collects messages under
 * a mutex, and Take hands them to the test. The getaddrinfo defined here stands in for the
 * system's in the whole program and gives one host name two addresses.
 */
#include "net/chat/SocketLib.h"
#include "tests/support/Eventually.h"
#include "tests/support/ScriptedChatServer.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <netdb.h>

#include <mutex>

constexpr std::string_view TwoAddressHost = "two-addresses.test";

/// Stands in front of the system's resolver, to add a host whose first address nobody listens on.
extern "C" int getaddrinfo(const char* host, const char* port, const addrinfo* hints, addrinfo** found) {
    // RTLD_NEXT finds the definition after this one; a plain call by name would come back here and
    // recurse without end.
    static const auto resolve = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!host || host != TwoAddressHost)
        return resolve(host, port, hints, found);
    const int error = resolve("127.0.0.2", port, hints, found);
    return error != 0 ? error : resolve("127.0.0.1", port, hints, &(*found)->ai_next);
}

namespace game {
namespace {

using testing::ElementsAre;
constexpr auto Frame = ScriptedChatServer::Frame;
constexpr auto Header = ScriptedChatServer::Header;
const std::string Welcome = "WELCOME";

class ChatTransport : public testing::Test {
protected:
    void Connect(const std::string& host = "127.0.0.1") {
        Socket.Connect(host, Server.Port);
        ASSERT_TRUE(Server.Accept());
        ASSERT_TRUE(Eventually([this] { return Socket.CheckConnect(); }));
    }

    void Receive(std::string_view bytes) {
        // Throws before anything is recorded, so this frame leaves no trace in Received, while the
        // frames after it must still arrive.
        if (bytes == "poison")
            throw std::runtime_error("the handler's own fault");
        const std::lock_guard lock(Mutex);
        Received.emplace_back(bytes);
        Socket.AuthFlg = true;
    }

    /// Takes what has been received, once it is that much.
    std::vector<std::string> Take(std::size_t count) {
        // The temporary guard lives to the end of the full expression, so size() is read under the
        // lock. A wait that runs out is not reported here; the caller's comparison shows what is
        // missing.
        Eventually([&] { return std::lock_guard(Mutex), Received.size() >= count; });
        const std::lock_guard lock(Mutex);
        return std::exchange(Received, {});
    }

    ScriptedChatServer Server;
    std::mutex Mutex;
    std::vector<std::string> Received;
    std::atomic<int> Losses = 0;
    // Declared last and so destroyed first: its callbacks use the members above, which must
    // outlive it.
    SocketLib Socket{Welcome, [this](std::string_view bytes) { Receive(bytes); }, [this] { ++Losses; }};
};

TEST_F(ChatTransport, CutsTheSameFramesHoweverTheBytesArrive) {
    const std::string stream =
        "noise" + Welcome + Frame("one") + "junk t" + Frame("ts in a payload") + Frame("poison") + Frame("three");
    for (const auto write : {&ScriptedChatServer::Write, &ScriptedChatServer::Trickle}) {
        Connect();
        (Server.*write)(stream);
        EXPECT_THAT(Take(4), ElementsAre(Welcome, "one", "ts in a payload", "three"));
        Socket.Close();
        EXPECT_TRUE(Server.ClientHangsUp());
    }
    EXPECT_EQ(Losses, 0);
}

TEST_F(ChatTransport, TakesTheLargestFramesBackToBackAndSkipsAnEmptyOne) {
    // 20,474 characters are the longest payload taken; the next test has 20,475 refused.
    const std::string largest(20480 - 6, 'x');
    Connect();
    Server.Write(Welcome + Frame("") + Frame(largest) + Frame(largest) + Frame("end"));
    EXPECT_TRUE(Take(4) == (std::vector<std::string>{Welcome, largest, largest, "end"}));
}

TEST_F(ChatTransport, AnImpossibleLengthClosesTheLink) {
    for (const int length : {-1, 20480 - 5, INT_MAX}) {
        Connect();
        Server.Write(Welcome + Frame("fine") + Header(length) + Frame("never"));
        EXPECT_TRUE(Server.ClientHangsUp()) << length;
        Socket.Close();
        // Still 1 after Close, which adds no second loss to the one that the bad length caused.
        EXPECT_EQ(Losses.exchange(0), 1);
        EXPECT_THAT(Take(2), ElementsAre(Welcome, "fine"));
    }
}

TEST_F(ChatTransport, TriesAHostsAddressesInTurn) {
    Connect(std::string(TwoAddressHost));
    Server.Write(Welcome);
    EXPECT_THAT(Take(1), ElementsAre(Welcome));
    EXPECT_EQ(Losses, 0);
}

TEST_F(ChatTransport, SendsKeepTheirOrderAndALossIsReportedOnce) {
    Connect();
    std::string sent;
    for (int i = 0; i < 500; ++i) {
        Socket.BeginSend(std::to_string(i));
        sent += std::to_string(i);
    }
    // The numbers arrive run together, as 0123 and so on, so BeginSend adds no framing of its own.
    EXPECT_EQ(Server.Read(sent.size()), sent);

    Server.Stop();
    ASSERT_TRUE(Eventually([this] { return !Socket.CheckConnect(); }));
    Socket.BeginSend("dropped");
    Socket.Close();
    EXPECT_EQ(Losses, 1);

    Socket.Connect("127.0.0.1", Server.Port);
    EXPECT_TRUE(Eventually([this] { return Losses == 2; })) << "a refused connection is a loss too";
}

} // namespace
} // namespace game
