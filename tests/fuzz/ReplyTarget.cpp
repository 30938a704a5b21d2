// A reply of the game server, applied to the player's state as every command's reply is.
#include "data/UserDataManager.h"
#include "tests/fuzz/Client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    fuzz::Client& client = fuzz::Client::Get();
    const auto reply = Json::Parse(fuzz::Bytes(data, size));
    // Anything else is a failure, which reaches no store.
    if (!reply || !reply->IsMap() || reply->Has("ErrorCode") || reply->Has("ResultCode"))
        return 0;
    client.Restart();
    UserDataManager& user = UserDataManager::Instance();
    base::Guard("a reply", [&] {
        user.GetRewards(*reply);
        user.RecvServerData(*reply);
    });
    client.Frames(2);
    return 0;
}
