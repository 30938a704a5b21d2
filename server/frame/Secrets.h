#pragma once

#include <string>
#include <string_view>

namespace server {

/// SHA-256, in hexadecimal. Login keys and tokens are random, so a plain hash is all that storing them needs.
std::string HashOf(std::string_view bytes);

/// 128 random bits, in hexadecimal.
std::string NewToken();

} // namespace server
