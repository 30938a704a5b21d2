#include "base/WebAddress.h"

#include "base/Strings.h"

#include <algorithm>

namespace base {

bool IsWebAddress(std::string_view text) {
    const std::string lower = ToLower(text);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

} // namespace base
