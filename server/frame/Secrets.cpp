/*
 * Makes hashes, receipt signatures and tokens with OpenSSL. Each function fills an array of bytes,
 * throws if the library reports a failure, and otherwise returns the bytes through `Hexadecimal`.
 */
#include "server/frame/Secrets.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>

namespace server {
namespace {

std::string Hexadecimal(std::span<const unsigned char> bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    // Two lower-case digits a byte, the high half first: 167 gives 167 / 16 = 10, an 'a', and 167
    // % 16 = 7, a '7'.
    for (const unsigned char byte : bytes)
        text += {Digits[byte / 16], Digits[byte % 16]};
    return text;
}

} // namespace

std::string HashOf(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data()))
        throw std::runtime_error("cannot hash");
    return Hexadecimal(digest);
}

std::string ReceiptSignature(std::string_view key, std::string_view product, std::string_view transaction,
                             std::string_view time) {
    // The line breaks keep the fields apart: without them "ab" and "c" would be signed as the same
    // bytes as "a" and "bc".
    const std::string message = std::string(product) + '\n' + std::string(transaction) + '\n' + std::string(time);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length))
        throw std::runtime_error("cannot check a receipt");
    // The array has room for the longest digest OpenSSL makes, so the text takes just the bytes
    // written, 32 for SHA-256.
    return Hexadecimal(std::span(digest).first(length));
}

std::string NewToken() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no random bytes for a token");
    return Hexadecimal(bytes);
}

} // namespace server
