#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// Cuts the chat stream into frames: "ts", the payload's length as a little-endian int32, and the payload.
class ChatFrames {
public:
    static constexpr int HeaderSize = 6;
    static constexpr int Capacity = 20480;

    /// The frame that carries this payload.
    static std::string Pack(std::string_view payload);

    /// Where the next read goes. It is never empty after `SkipGreeting` or `Next` has given nothing.
    std::span<std::uint8_t> FreeSpace();
    void Commit(std::size_t count) { BufPoint += static_cast<int>(count); }

    /// Drops everything up to the end of the greeting; false while that has not arrived.
    bool SkipGreeting(std::string_view greeting);
    /// The next payload, skipping stray bytes. Nothing when more must arrive first, or on meeting an empty frame.
    /// Throws on a length that is negative or could never fit: the stream is beyond repair then.
    std::optional<std::string> Next();

private:
    std::string_view Unread() const;

    std::array<std::uint8_t, Capacity> processBuffer{};
    int readPoint_ = 0;
    int BufPoint = 0;
};

} // namespace game
