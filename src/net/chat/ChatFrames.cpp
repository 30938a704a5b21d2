/*
 * Wraps payloads for sending and cuts received bytes back into payloads. A frame is two marker
 * bytes, a 4-byte length and the payload. Unread bytes lie between `readPoint_` and `BufPoint`:
 * received data goes into `FreeSpace`, then `SkipGreeting` and `Next` move `readPoint_` forward.
 */
#include "net/chat/ChatFrames.h"

#include "net/chat/ByteData.h"

#include <stdexcept>

namespace game {
namespace {

constexpr std::array<std::uint8_t, 2> HeaderData = {'t', 's'};

} // namespace

std::string ChatFrames::Pack(std::string_view payload) {
    ByteData::Bytes frame(HeaderSize);
    int index = 0;
    ByteData::InPutByte(frame, index, HeaderData);
    ByteData::InPutByte(frame, index, static_cast<std::int32_t>(payload.size()));
    return std::string(frame.begin(), frame.end()).append(payload);
}

std::span<std::uint8_t> ChatFrames::FreeSpace() {
    // The ranges may overlap, hence `memmove`. With `readPoint_` 10 and `BufPoint` 25, 15 bytes
    // move to the front.
    std::memmove(processBuffer.data(), processBuffer.data() + readPoint_, BufPoint - readPoint_);
    BufPoint -= readPoint_;
    readPoint_ = 0;
    return std::span(processBuffer).subspan(BufPoint);
}

std::string_view ChatFrames::Unread() const {
    return std::string_view(reinterpret_cast<const char*>(processBuffer.data()), BufPoint).substr(readPoint_);
}

bool ChatFrames::SkipGreeting(std::string_view greeting) {
    // A failed search keeps the last bytes, in case the greeting is split between deliveries: for
    // 5 letters and 7 unread bytes, 4 remain.
    for (; Unread().size() >= greeting.size(); ++readPoint_) {
        if (Unread().starts_with(greeting)) {
            readPoint_ += static_cast<int>(greeting.size());
            return true;
        }
    }
    return false;
}

std::optional<std::string> ChatFrames::Next() {
    for (; readPoint_ + HeaderSize <= BufPoint; ++readPoint_) {
        ByteData header{std::span(processBuffer).subspan(readPoint_, HeaderSize)};
        // Steps on by one byte until a marker is found.
        if (header.Getbyte() != HeaderData[0] || header.Getbyte() != HeaderData[1])
            continue;

        const int length = header.Getint();
        // Such a frame could never fit, so waiting for its rest would never end.
        if (length < 0 || length > Capacity - HeaderSize)
            throw std::length_error("a frame of " + std::to_string(length) + " bytes");
        // `readPoint_` stays on the header, so a later call tries the same frame again.
        if (readPoint_ + HeaderSize + length > BufPoint)
            return std::nullopt;

        std::string payload(Unread().substr(HeaderSize, length));
        readPoint_ += HeaderSize + length;
        return length > 0 ? std::optional(std::move(payload)) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace game
