#pragma once

#include <string>
#include <string_view>

namespace base {

/// Replaces what is not UTF-8, and any zero byte, with the replacement character: one for each byte.
std::string MakeValidUtf8(std::string_view text);
// These take valid text.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t character);

/// Limits on names and messages count UTF-16 units, while texts are kept as UTF-8. Broken bytes become U+FFFD.
std::u16string ToUtf16(std::string_view text);
int Utf16Length(std::string_view text);
/// As much of the text's start as fits in that many units, without splitting a character.
std::string_view Utf16Prefix(std::string_view text, int units);

/// Whether the character is a combining mark, a modifier or pictographic symbol, or lies beyond the basic plane.
bool IsMarkOrPictograph(char32_t character);

} // namespace base
