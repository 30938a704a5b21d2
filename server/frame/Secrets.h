#pragma once

#include <string>
#include <string_view>

namespace server {

/// SHA-256, in hexadecimal. Login keys and tokens are random, so a plain hash is all that storing them needs.
std::string HashOf(std::string_view bytes);

/// The signature of a store receipt: HMAC-SHA256 over its product, transaction and time, in hexadecimal.
std::string ReceiptSignature(std::string_view key, std::string_view product, std::string_view transaction,
                             std::string_view time);

/// 128 random bits, in hexadecimal.
std::string NewToken();

} // namespace server
