#pragma once

#include "base/Json.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "tests/support/ChildProcess.h"

#include <gmock/gmock.h>

namespace base {
inline void PrintTo(const Json& value, std::ostream* out) {
    *out << value.Dump();
}
} // namespace base

namespace server {

using base::Json;
using Members = std::initializer_list<std::pair<std::string_view, Json>>;

inline void PrintTo(Code code, std::ostream* out) {
    *out << base::EnumName(code);
}

/// Why the reply is a refusal; nothing for a success.
std::optional<Code> RefusalOf(const Json& reply);
/// A whole number of a reply. Throws when the value is none.
std::int64_t Number(const Json& value);

/// Speaks to a server over HTTP as the game does.
class TestClient {
public:
    explicit TestClient(int port = 0, std::string loginKey = "") : Port(port), LoginKey(std::move(loginKey)) {}

    Json Join(const std::string& nickname);
    /// Keeps the user id and the token, if the reply has them.
    Json LogIn();

    /// The keys of a command, with the next "Seq", the user id and the token.
    Json Packet(Members keys = {});
    Json Send(const std::string& command, Members keys = {}) { return Post(command, Packet(keys)); }
    /// Null when no reply came.
    Json Post(const std::string& command, const Json& packet, const std::optional<std::string>& upload = {}) const;
    Json PostBody(const std::string& command, const std::string& body, const std::string& contentType) const;
    std::optional<std::string> Download(const std::string& path) const;

    /// All that the server holds of the player, without what changes by itself.
    Json State();
    std::int64_t Goods(GoodsType type);

    int Port;
    std::string LoginKey;
    int UserId = 0;
    std::string Token;
    int Seq = 1;
};

/// Makes the player one who may sail anywhere, with a hundred diamonds, and moors a sloop with that cargo aboard at
/// the first berth.
void MoorLoadedSloop(Player& player, std::initializer_list<std::pair<int, std::int64_t>> cargo);

/// A server with a new data folder and a clock held at 9 in the morning, and one player, Marco, logged in.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    TestClient NewPlayer(const std::string& nickname);
    void Restart();

    base::TemporaryDirectory folder_;
    ServerOptions options_{.DataFolder = folder_.Path / "data"};
    std::unique_ptr<LocalServer> server_;
    TestClient marco_;
};

/// `tessara-server` in a process of its own.
struct ServerProcess : ChildProcess {
    explicit ServerProcess(const std::string& folder) : ChildProcess("tessara-server", {"--data-dir", folder}) {
        if (sscanf(ReadLine().value_or("").c_str(), "http://127.0.0.1:%d", &Port) != 1)
            throw std::runtime_error("the server did not start");
    }

    int Port = 0;
};

} // namespace server
