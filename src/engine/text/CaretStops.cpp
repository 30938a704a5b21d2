#include "engine/text/Utf8.h"

#include <pango/pango.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<std::size_t> CaretStops(std::string_view text) {
    std::vector<PangoLogAttr> attributes(DecodeUtf8(text).size() + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, nullptr, attributes.data(),
                        static_cast<int>(attributes.size()));
    std::vector<std::size_t> stops;
    const char* at = text.data();
    for (std::size_t i = 0; i + 1 < attributes.size(); ++i, at = g_utf8_next_char(at)) {
        if (attributes[i].is_cursor_position)
            stops.push_back(at - text.data());
    }
    return stops;
}

} // namespace

std::string MakeValidUtf8(std::string_view text) {
    std::string valid;
    for (const char* end = nullptr; !text.empty() && !g_utf8_validate_len(text.data(), text.size(), &end);) {
        valid.append(text.data(), end).append("\uFFFD");
        text.remove_prefix(end - text.data() + 1);
    }
    return valid.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
        characters += static_cast<char32_t>(g_utf8_get_char(at));
    return characters;
}

std::string EncodeUtf8(char32_t character) {
    char bytes[6];
    return std::string(bytes, g_unichar_to_utf8(character, bytes));
}

std::size_t NextCaretStop(std::string_view text, std::size_t byte) {
    const auto stops = CaretStops(text);
    const auto next = std::ranges::upper_bound(stops, byte);
    return next == stops.end() ? text.size() : *next;
}

std::size_t PreviousCaretStop(std::string_view text, std::size_t byte) {
    const auto stops = CaretStops(text);
    const auto here = std::ranges::lower_bound(stops, byte);
    return here == stops.begin() ? 0 : *std::prev(here);
}

} // namespace engine
