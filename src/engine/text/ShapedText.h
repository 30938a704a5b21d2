#pragma once

#include "engine/text/RichText.h"

namespace engine {

/// One face, kept for the life of the process.
struct Font;

/// A text broken into lines of glyphs. Lengths are in ems, so that one shape serves every size.
struct ShapedText {
    struct Request {
        std::string_view Text;
        /// A family and a weight: "Quicksand Bold".
        std::string_view Face;
        std::string_view Language;
        /// Where lines are broken; none leaves them whole.
        std::optional<float> Width;
        /// How many lines a paragraph may take before it ends in an ellipsis; 0 for no limit.
        int MaxLines = 0;
    };
    struct Glyph {
        const Font* Face;
        unsigned Id;
        /// From the start of the line's baseline, y upwards.
        Vec2 Pen;
        std::size_t Byte;
    };
    struct Line {
        int Number;
        float Width;
        std::size_t EndByte;
        std::vector<Glyph> Glyphs;
    };

    /// At least one.
    std::vector<Line> Lines;
    float Width = 0;

    static ShapedText Shape(const Request& request);
    /// Starts finding the fonts, which the text library does on a thread of its own, so that the first text shaped on
    /// this thread waits less for them.
    static void FindFonts();
};

} // namespace engine
