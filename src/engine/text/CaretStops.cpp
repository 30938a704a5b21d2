/*
 * Turns the cursor positions that Pango finds between characters into byte offsets, which are then
 * searched for the nearest stop on either side.
 */
#include "engine/text/CaretStops.h"

#include "base/Unicode.h"

#include <pango/pango.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<std::size_t> CaretStops(std::string_view text) {
    const std::u32string characters = base::DecodeUtf8(text);
    // Pango fills one entry more than there are characters, for the place after the last.
    std::vector<PangoLogAttr> attributes(characters.size() + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, nullptr, attributes.data(),
                        static_cast<int>(attributes.size()));
    std::vector<std::size_t> stops;
    std::size_t at = 0;
    for (std::size_t i = 0; i < characters.size(); at += base::EncodeUtf8(characters[i]).size(), ++i) {
        if (attributes[i].is_cursor_position)
            stops.push_back(at);
    }
    return stops;
}

} // namespace

std::size_t NextCaretStop(std::string_view text, std::size_t byte) {
    const auto stops = CaretStops(text);
    // That last place is not in the list, hence the fallback: "aéb" has stops 0, 1 and 3, so 1
    // leads to 3, and 3 to the size, 4.
    const auto next = std::ranges::upper_bound(stops, byte);
    return next == stops.end() ? text.size() : *next;
}

std::size_t PreviousCaretStop(std::string_view text, std::size_t byte) {
    const auto stops = CaretStops(text);
    const auto here = std::ranges::lower_bound(stops, byte);
    return here == stops.begin() ? 0 : *std::prev(here);
}

} // namespace engine
