#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Attributes;

/// A place along one axis, from the left or from the top.
enum class Align { Start, Center, End, Stretch, Spread };

/// "left", "center", "right", "stretch" or "spread" for axis 0; "top", "middle" and "bottom" for axis 1.
std::optional<Align> ParseAlign(std::string_view word, int axis);
/// Reads `align` for axis 0 and `valign` for axis 1.
Align ReadAlign(const Attributes& attributes, int axis, Align fallback);

/// The share of the spare room that goes before a thing so aligned.
constexpr float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

} // namespace engine
