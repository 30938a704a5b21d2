#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

/// The bytes that a fuzz target is given.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The one headless client of a fuzz target's process: a player is logged in, the town's state is entered, and the
/// title and the network are held back, so that only the target's input reaches it.
class Client {
public:
    /// Made on first use.
    static Client& Get();

    /// Logs the player in afresh, so that no input depends on those before it.
    void Restart();
    /// Lets what an input started take its course, then puts away the popups that it opened.
    void Frames(int count = 1);

private:
    Client();
    struct Parts;
    Parts* parts_;
};

} // namespace fuzz
