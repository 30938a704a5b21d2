// A request to the local game server: the command's path, a new line and the form's "Params" field, then perhaps a
// NUL byte and an uploaded file. Requests of a signed-in player carry the token "SESSION", which stands for the one
// of the player whom this process signs in.
#include "base/Files.h"
#include "base/Log.h"
#include "server/frame/GameServer.h"
#include "tests/fuzz/Client.h"

namespace {

using base::Json;

constexpr std::string_view SessionToken = "SESSION";

class Target {
public:
    Target() {
        base::Log::SetEnabled(false);
        constexpr std::string_view Key = R"({"LgnKey":"fuzz","PlfID":1,"NkNm":"Fuzzy"})";
        Answer("Member/SetMemberJoin", Key);
        const Json login = Answer("Member/SetMemberLogin",
                                  R"({"LgnKey":"fuzz","Ver":36,"CtrCd":"EN","EtcBdIdx":"2030-01-15 09:00:00"})");
        userId_ = login["users"]["UserID"];
        token_ = login["users"]["LgnToken"];
        if (!token_.IfText())
            throw std::runtime_error("The player of the requests could not sign in: " + login.Dump());
    }

    Json Answer(std::string_view command, std::string_view params, std::optional<std::string> upload = {}) {
        server::Request request{.Command = std::string(command),
                                .Params = Json::Parse(params).value_or(Json()),
                                .Upload = std::move(upload),
                                .Peer = "127.0.0.1",
                                .WebUrl = "http://127.0.0.1:1",
                                .ChatAddress = "127.0.0.1:2"};
        if (request.Params.IsMap() && request.Params["LgnToken"] == Json(SessionToken)) {
            request.Params.Set("UserID", userId_);
            request.Params.Set("LgnToken", token_);
            request.Params.Set("Seq", ++sequence_);
        }
        return game_.Answer(request);
    }

private:
    const base::TemporaryDirectory folder_;
    server::GameServer game_{server::ServerOptions{.DataFolder = folder_.Path}};
    Json userId_;
    Json token_;
    int sequence_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: libFuzzer ends the process without destructors in order.
    static Target* target = new Target();
    const std::string_view input = fuzz::Bytes(data, size);
    const std::size_t line = std::min(input.find('\n'), input.size());
    const std::string_view rest = line < input.size() ? input.substr(line + 1) : std::string_view();
    const std::size_t end = rest.find('\0');
    target->Answer(input.substr(0, line), rest.substr(0, end),
                   end == std::string_view::npos ? std::nullopt : std::optional(std::string(rest.substr(end + 1))));
    return 0;
}
