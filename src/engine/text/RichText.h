#pragma once

#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {

/// A text taken apart into its characters, always valid UTF-8, and its colours.
struct RichText {
    /// Holds from a byte of the plain text up to the next run.
    struct ColorRun {
        std::size_t Start;
        std::optional<engine::Color> Color;
    };

    std::string Plain;
    std::vector<ColorRun> Runs;

    /// Reads `<color=#RRGGBB>` tags, which nest. Anything else in angle brackets stays as it is.
    static RichText Parse(std::string_view text);
    static RichText Literal(std::string_view text);
    /// What `Parse` turns back into that very text.
    static std::string Escape(std::string_view text);

    std::optional<Color> ColorAt(std::size_t byte) const;
};

} // namespace engine
