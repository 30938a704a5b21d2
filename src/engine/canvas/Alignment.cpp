#include "engine/canvas/Alignment.h"

#include "engine/scene/Attributes.h"

#include <algorithm>

namespace engine {

std::optional<Align> ParseAlign(std::string_view word, int axis) {
    static constexpr std::string_view Words[2][5] = {{"left", "center", "right", "stretch", "spread"},
                                                     {"top", "middle", "bottom", "stretch", "spread"}};
    const auto found = std::ranges::find(Words[axis], word);
    return found == std::end(Words[axis]) ? std::nullopt : std::optional(static_cast<Align>(found - Words[axis]));
}

Align ReadAlign(const Attributes& attributes, int axis, Align fallback) {
    const std::string_view name = axis == 0 ? "align" : "valign";
    if (!attributes.Has(name))
        return fallback;
    if (const auto align = ParseAlign(attributes.GetText(name), axis))
        return *align;
    attributes.ThrowMalformed(name);
}

} // namespace engine
