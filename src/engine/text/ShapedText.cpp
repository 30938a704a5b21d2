/*
 * Lays text out with Pango at one fixed size and hands back lines of glyphs measured in ems, so
 * that a caller can scale them to any size. A request picks a cached layout by face and locale,
 * sets its text and limits, and has each resulting line copied out. Layouts and fonts are kept for
 * the life of the process and shared without a lock, so calls to `Shape` must take turns.
 */
#include "engine/text/ShapedText.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "engine/text/Font.h"

#include <pango/pangocairo.h>

#include <map>
#include <memory>

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig links its tables by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
#endif

#ifdef __SANITIZE_THREAD__
/// Pango matches fonts on threads of its own, under GLib locks that the race checker cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\nrace:libglib-2.0.so\nrace:libpango";
}
#endif

namespace engine {
namespace {

// Pango counts 1024 units to the pixel, so an em is 64 * 1024 = 65536 units, and an advance of
// 32768 reads as half an em.
constexpr float UnitsPerEm = Font::ShapingSize * PANGO_SCALE;

struct Locale {
    std::string_view Language;
    const char* Tag;
    const char* Fallback;
};

constexpr Locale Locales[] = {
    {"en", "en", "Noto Sans CJK KR"},       {"ko", "ko", "Noto Sans CJK KR"},       {"ja", "ja", "Noto Sans CJK JP"},
    {"zh_cn", "zh-cn", "Noto Sans CJK SC"}, {"zh_tw", "zh-tw", "Noto Sans CJK TC"},
};

// An unlisted language gets the first entry. The result is always an element of the table, so its
// address can serve as part of a key.
const Locale& LocaleOf(std::string_view language) {
    const auto found = std::ranges::find(Locales, language, &Locale::Language);
    return found == std::end(Locales) ? Locales[0] : *found;
}

bool HasHangul(std::string_view word) {
    return std::ranges::any_of(DecodeUtf8(word), [](char32_t letter) { return letter >= U'가' && letter <= U'힣'; });
}

/// Korean breaks between words, though Unicode's default would allow a break after any syllable.
PangoAttrList* BreakRules(std::string_view text) {
    // In bytes: a Hangul syllable takes three in UTF-8, so words of up to nine syllables are held
    // together, and longer ones keep the default breaks.
    constexpr std::size_t LongestUnbrokenWord = 27;
    PangoAttrList* rules = pango_attr_list_new();
    pango_attr_list_insert(rules, pango_attr_insert_hyphens_new(false));
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \n", start), text.size());
        // Two separators in a row give an empty word, which has no Hangul and is skipped.
        if (end - start > LongestUnbrokenWord || !HasHangul(text.substr(start, end - start)))
            continue;
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
        // Byte offsets, with the end excluded. The list takes ownership of the attribute once it
        // is inserted.
        unbroken->start_index = start;
        unbroken->end_index = end;
        pango_attr_list_insert(rules, unbroken);
    }
    return rules;
}

/// Finding fonts is slow and their state is the process's, so there is one of these, which is never destroyed.
class Typesetter {
public:
    static Typesetter& Get() {
        static auto* const typesetter = new Typesetter;
        return *typesetter;
    }

    ShapedText Shape(const ShapedText::Request& request) {
        // The layout still holds what the last request set, so text, width, ellipsis, height and
        // attributes are each set anew, even where the request leaves them out.
        PangoLayout* layout = LayoutFor(request.Face, LocaleOf(request.Language));
        pango_layout_set_text(layout, request.Text.empty() ? "" : request.Text.data(),
                              static_cast<int>(request.Text.size()));
        // Ems become Pango units; -1 means no limit, so that only line breaks in the text start a
        // new line.
        pango_layout_set_width(layout, request.Width ? ToInt(*request.Width * UnitsPerEm) : -1);
        pango_layout_set_ellipsize(layout, request.MaxLines > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
        // A negative height is a number of lines per paragraph rather than a length. Pango ignores
        // it while ellipsizing is off, so the -1 given when there is no limit does not cut the
        // text to one line.
        pango_layout_set_height(layout, -std::max(request.MaxLines, 1));
        PangoAttrList* rules = BreakRules(request.Text);
        pango_layout_set_attributes(layout, rules);
        // The layout holds its own reference to the list.
        pango_attr_list_unref(rules);

        ShapedText shaped;
        // These lines belong to the layout and last only until it changes, so `Read` copies out
        // what is needed.
        for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
            shaped.Lines.push_back(Read(*static_cast<PangoLayoutLine*>(line->data), std::ssize(shaped.Lines)));
            shaped.Width = std::max(shaped.Width, shaped.Lines.back().Width);
        }
        return shaped;
    }

private:
    PangoLayout* LayoutFor(std::string_view face, const Locale& locale) {
        // A reference into the map: a new entry starts as null and is filled in below.
        PangoLayout*& layout = layouts_[{std::string(face), &locale}];
        if (layout)
            return layout;

        // Unhinted outlines and unrounded advances scale exactly, so the shape holds at every size.
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, false);
        pango_context_set_language(context, pango_language_from_string(locale.Tag));
        layout = pango_layout_new(context);
        g_object_unref(context);

        PangoFontDescription* font = pango_font_description_from_string(std::string(face).c_str());
        const char* family = pango_font_description_get_family(font);
        // The requested family comes first and the locale's font fills in what it lacks: "Serif
        // Bold" in Korean asks for "Serif,Noto Sans CJK KR", still bold.
        pango_font_description_set_family(font,
                                          (std::string(family ? family : "Sans") + ',' + locale.Fallback).c_str());
        // An absolute size does not depend on the screen's resolution, which keeps an em equal to
        // `UnitsPerEm`.
        pango_font_description_set_absolute_size(font, UnitsPerEm);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        return layout;
    }

    // Shaped glyphs keep the returned pointer. It stays good because entries are never removed and
    // a map does not move them; the reference taken on a new font keeps its address, the key, from
    // passing to another font.
    const Font* FontOf(PangoFont* font) {
        const auto [entry, isNew] = fonts_.try_emplace(font);
        if (isNew)
            entry->second.Scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(g_object_ref(font)));
        return &entry->second;
    }

    ShapedText::Line Read(const PangoLayoutLine& source, int number) {
        ShapedText::Line line{.Number = number,
                              .EndByte = static_cast<std::size_t>(source.start_index + source.length)};
        for (GSList* entry = source.runs; entry; entry = entry->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(entry->data);
            const Font* font = run.item->analysis.font ? FontOf(run.item->analysis.font) : nullptr;
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
                // Pango's y grows downwards and ours upwards, hence the sign.
                const Vec2 offset = Vec2(glyph.geometry.x_offset, -glyph.geometry.y_offset) / UnitsPerEm;
                if (font && font->Scaled && glyph.glyph != PANGO_GLYPH_EMPTY) {
                    // A character that no font covers is flagged as unknown and becomes glyph 0,
                    // the font's own sign for a missing glyph. The byte is the item's offset in
                    // the text plus the cluster's offset in the item.
                    line.Glyphs.push_back({font, glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : glyph.glyph,
                                           Vec2(line.Width, 0) + offset,
                                           static_cast<std::size_t>(run.item->offset + run.glyphs->log_clusters[i])});
                }
                // Added even when no glyph was stored, so that blanks still move the pen.
                line.Width += glyph.geometry.width / UnitsPerEm;
            }
        }
        return line;
    }

    std::map<std::pair<std::string, const Locale*>, PangoLayout*> layouts_;
    std::map<PangoFont*, Font> fonts_;
};

} // namespace

void ShapedText::FindFonts() {
    // Called for its effect alone: the first call on a thread creates the font map that
    // `LayoutFor` asks for there.
    pango_cairo_font_map_get_default();
}

ShapedText ShapedText::Shape(const Request& request) {
    return Typesetter::Get().Shape(request);
}

} // namespace engine
