#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Replaces what is not UTF-8, and any zero byte, with the replacement character.
std::string MakeValidUtf8(std::string_view text);

// These take valid text.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t character);
/// The caret's next and previous place: a letter with its accents, or a joined emoji, is one step.
std::size_t NextCaretStop(std::string_view text, std::size_t byte);
std::size_t PreviousCaretStop(std::string_view text, std::size_t byte);

} // namespace engine
