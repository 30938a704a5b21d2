/*
 * Trims, cuts and rewrites text by bytes, without a locale; Trim returns a view into the caller's
 * text, the other functions return copies.
 */
#include "base/Strings.h"

namespace base {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and stay as they
        // are.
        if (c >= fromA && c < fromA + 26)
            c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator: "a," gives "a" and "", and empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // Each step cuts off the word just stored, then the blanks before the next.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(Blanks)));
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match for ever, so it changes nothing. Replacements are not
    // searched again: "---" with "--" to "+" gives "+-".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

} // namespace base
