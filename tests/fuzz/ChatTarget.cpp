// What the chat server sends after its greeting: frames, cut where the reads of the link may cut them, applied as the
// client applies them.
#include "chat_messages.pb.h"
#include "core/Settings.h"
#include "net/SocketManager.h"
#include "net/chat/ChatFrames.h"
#include "net/chat/SocketLib.h"
#include "tests/fuzz/Client.h"

#include <cstring>

namespace {

game::SocketManager& Chat() {
    static game::SocketManager* chat = [] {
        fuzz::Client::Get();
        // A damaged string is refused as it should be, without a line of the library's log each time.
        static const google::protobuf::LogSilencer quiet;
        game::SocketManager& manager = game::SocketManager::Instance();
        manager.Init(true);
        manager.RecvData(game::Settings::Get().ChatWelcomeMessage);
        return &manager;
    }();
    return *chat;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::SocketManager& chat = Chat();
    game::ChatFrames frames;
    std::string_view rest = fuzz::Bytes(data, size);
    try {
        while (!rest.empty()) {
            const std::span<std::uint8_t> space = frames.FreeSpace();
            const std::size_t count = std::min({rest.size(), space.size(), game::SocketLib::MAX_DATASIZE});
            std::memcpy(space.data(), rest.data(), count);
            frames.Commit(count);
            rest.remove_prefix(count);
            while (const auto payload = frames.Next())
                base::Guard("a chat frame", [&] { chat.RecvData(*payload); });
        }
    } catch (const std::length_error&) {
        // The link is lost then, and rebuilt.
    }
    fuzz::Client::Get().Frames(1);
    return 0;
}
