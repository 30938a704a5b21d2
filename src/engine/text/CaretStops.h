#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// In valid text, the caret's next and previous place: a letter with its accents, or a joined emoji, is one step.
std::size_t NextCaretStop(std::string_view text, std::size_t byte);
std::size_t PreviousCaretStop(std::string_view text, std::size_t byte);

} // namespace engine
