#pragma once

#include <string_view>

namespace base {

/// Whether the text is an http or https address. Nothing else that came from outside may be opened.
bool IsWebAddress(std::string_view text);

/// Whether two web addresses spell the same scheme, host and port.
bool IsSameOrigin(std::string_view first, std::string_view second);

} // namespace base
