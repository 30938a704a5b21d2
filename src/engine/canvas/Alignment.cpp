/*
 * Turns alignment words from attributes into Align values, with a separate vocabulary for each
 * axis.
 */
#include "engine/canvas/Alignment.h"

#include "base/EnumNames.h"
#include "engine/scene/Attributes.h"

namespace engine {

std::optional<Align> ParseAlign(std::string_view word, int axis) {
    // Each axis names the values of `Align` in its own words.
    static const base::EnumTable Words[2] = {base::EnumTable("left, center, right, stretch, spread"),
                                             base::EnumTable("top, middle, bottom, stretch, spread")};
    // The value is cast straight to Align, so both word lists must keep its order; axis must be 0
    // or 1.
    const auto value = Words[axis].ValueOf(word);
    return value ? std::optional(static_cast<Align>(*value)) : std::nullopt;
}

Align ReadAlign(const Attributes& attributes, int axis, Align fallback) {
    const std::string_view name = axis == 0 ? "align" : "valign";
    if (!attributes.Has(name))
        return fallback;
    // Only an absent attribute gives the fallback; an unknown word throws.
    if (const auto align = ParseAlign(attributes.GetText(name), axis))
        return *align;
    attributes.ThrowMalformed(name);
}

} // namespace engine
