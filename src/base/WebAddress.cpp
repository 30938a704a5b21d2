/*
 * Judges addresses by their spelling alone, without resolving or normalising them.
 */
#include "base/WebAddress.h"

#include "base/Strings.h"

#include <algorithm>

namespace base {

bool IsWebAddress(std::string_view text) {
    const std::string lower = ToLower(text);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

bool IsSameOrigin(std::string_view first, std::string_view second) {
    const auto origin = [](std::string_view address) {
        // The origin ends at the first /, ? or # after the two slashes, which are there because
        // IsWebAddress is tested first.
        return ToLower(address.substr(0, address.find_first_of("/?#", address.find("//") + 2)));
    };
    return IsWebAddress(first) && IsWebAddress(second) && origin(first) == origin(second);
}

} // namespace base
