#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

std::string_view Trim(std::string_view text);

/// Cuts at every separator; empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);

/// The runs of text between blanks.
std::vector<std::string> SplitWords(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

} // namespace base
