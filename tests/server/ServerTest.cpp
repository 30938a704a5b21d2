/*
 * Runs a real server inside the test process and talks to it over HTTP. The fixture fixes the
 * clock, starts the server and joins a first player; a TestClient then wraps each command in a
 * packet with its number, user id and token. Failed transport becomes a null Json, which RefusalOf
 * turns into an exception, so that a lost reply cannot pass for a success.
 */
#include "tests/server/ServerTest.h"

#include "base/Clock.h"

#include <httplib.h>

namespace server {
namespace {

constexpr int ClientVersion = 36;

Json ReplyOf(const httplib::Result& result) {
    return result && result->status == 200 ? Json::Parse(result->body).value() : Json();
}

} // namespace

std::optional<Code> RefusalOf(const Json& reply) {
    if (!reply.IsMap())
        throw std::runtime_error("no reply came");
    for (const char* key : {"ErrorCode", "ResultCode"}) {
        if (reply.Has(key))
            return static_cast<Code>(Number(reply[key]));
    }
    return std::nullopt;
}

void MoorLoadedSloop(Player& player, std::initializer_list<std::pair<int, std::int64_t>> cargo) {
    player.Goods.Set(GoodsType::DevLevel, 60);
    player.Goods.Set(GoodsType::Dia, 100);
    Ship& ship = player.Ships.Put(1);
    ship.TableIdx = 1;
    ship.Durability = 100;
    ship.Speed = 500;
    ship.MaxLoad = 100;
    ShipCargo& hold = player.Cargo.Put(1);
    int slot = 0;
    // Fills the slots from 0 in the order of the list.
    for (const auto& [item, count] : cargo)
        hold.Hold.at(slot++) = {item, count};
}

// Asks whether there is an integer, not whether it is non-zero, so 0 is a valid result.
std::int64_t Number(const Json& value) {
    if (!value.IfInteger())
        throw std::runtime_error("not a whole number: " + value.Dump());
    return *value.IfInteger();
}

// Leaves UserId and Token as they are; LogIn has to follow before commands can go out in the
// player's name.
Json TestClient::Join(const std::string& nickname) {
    return Send("Member/SetMemberJoin", {{"LgnKey", LoginKey}, {"PlfID", 1}, {"NkNm", nickname}});
}

Json TestClient::LogIn() {
    Json reply = Send("Member/SetMemberLogin", {{"LgnKey", LoginKey},
                                                {"Ver", ClientVersion},
                                                {"CtrCd", "EN"},
                                                {"EtcBdIdx", base::Clock::LocalNow().ToString()}});
    if (const std::string* token = reply["users"]["LgnToken"].IfText()) {
        UserId = static_cast<int>(Number(reply["users"]["UserID"]));
        Token = *token;
    }
    return reply;
}

// Building a packet uses up its Seq, even if it is never sent; posting one packet twice repeats
// the number.
Json TestClient::Packet(Members keys) {
    Json packet = Json::Map({{"Seq", Seq++}, {"UserID", UserId}, {"LgnToken", Token}});
    for (const auto& [key, value] : keys)
        packet.Set(key, value);
    return packet;
}

Json TestClient::Post(const std::string& command, const Json& packet, const std::optional<std::string>& upload) const {
    httplib::Client client("127.0.0.1", Port);
    client.set_tcp_nodelay(true);
    if (!upload)
        return ReplyOf(client.Post("/" + command, httplib::Params{{"Params", packet.Dump()}}));
    const httplib::MultipartFormDataItems parts = {{"Params", packet.Dump()},
                                                   {"fileUpload", *upload, "../../me.png", "image/png"}};
    return ReplyOf(client.Post("/" + command, parts));
}

// Sends the body as it is, with no Seq, user id or token added.
Json TestClient::PostBody(const std::string& command, const std::string& body, const std::string& contentType) const {
    return ReplyOf(httplib::Client("127.0.0.1", Port).Post("/" + command, body, contentType));
}

// The path needs its own leading slash, unlike the commands of Post.
std::optional<std::string> TestClient::Download(const std::string& path) const {
    const auto result = httplib::Client("127.0.0.1", Port).Get(path);
    return result && result->status == 200 ? std::optional(result->body) : std::nullopt;
}

Json TestClient::State() {
    Json state = Send("User/GetUserInfos", {{"ChkUserID", UserId}});
    if (RefusalOf(state))
        throw std::runtime_error("the state was refused: " + state.Dump());
    state.Remove("ServerTime");
    return state;
}

std::int64_t TestClient::Goods(GoodsType type) {
    return Number(State()["user_goods"][std::to_string(static_cast<int>(type))]["ItNum"]);
}

ServerTest::ServerTest() {
    base::Clock::Hold();
    const base::DateTime now = base::Clock::LocalNow();
    // Moves to 9:00 of the current day, backwards if it is later: at 14:30 the step is minus five
    // and a half hours. This comes before Restart, so the server starts at that hour.
    base::Clock::Advance(now.Date().AddHours(9) - now);
    Restart();
    marco_ = NewPlayer("Marco");
}

TestClient ServerTest::NewPlayer(const std::string& nickname) {
    // The login key follows from the nickname, so each player of a test needs a different one.
    TestClient client(server_->Port(), "secret-of-" + std::to_string(std::hash<std::string>()(nickname)));
    EXPECT_EQ(RefusalOf(client.Join(nickname)), std::nullopt);
    client.LogIn();
    return client;
}

void ServerTest::Restart() {
    // The old server has to be gone before the new one starts on the same data folder; assigning
    // alone would build the new one first.
    server_.reset();
    server_ = std::make_unique<LocalServer>(options_);
    // Other clients keep the old port and need the new one set by the test.
    marco_.Port = server_->Port();
}

} // namespace server
