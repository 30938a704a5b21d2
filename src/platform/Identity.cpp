/*
 * Draws 16 bytes from the system's random source and spells them as 32 lower-case digits.
 */
#include "platform/Identity.h"

#include <stdexcept>
#include <unistd.h>

namespace platform {

std::string RandomId() {
    constexpr std::string_view Digits = "0123456789abcdef";
    unsigned char bytes[16];
    // Throws rather than go on with unfilled bytes, since an id must be unguessable.
    if (getentropy(bytes, sizeof bytes) != 0)
        throw std::runtime_error("the system gives no random numbers");
    std::string id;
    // The high half comes first: 175 gives 10 and 15, hence "af".
    for (const unsigned char byte : bytes)
        id += {Digits[byte / 16], Digits[byte % 16]};
    return id;
}

} // namespace platform
