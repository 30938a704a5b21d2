/*
 * Splits marked-up text into plain characters and a list of colour runs, kept in order of their
 * start so that a colour can be found by binary search. Runs count bytes of the plain text, not of
 * the marked-up source.
 */
#include "engine/text/RichText.h"

#include "base/Strings.h"
#include "base/Unicode.h"

namespace engine {
namespace {

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";
constexpr std::string_view EscapedBracket = "<lt>";

std::optional<Color> ColorOfTag(std::string_view tag) {
    if (!tag.starts_with(OpenTag))
        return std::nullopt;
    // Takes off the opening and the final `>`: of the 15 bytes in `<color=#FF0000>`, the 7 in
    // `#FF0000` are left.
    return Color::Parse(tag.substr(OpenTag.size(), tag.size() - OpenTag.size() - 1));
}

} // namespace

RichText RichText::Parse(std::string_view text) {
    const std::string valid = MakeValidUtf8(text);
    RichText result;
    // The bottom entry means no colour and is never popped, so a stray closing tag stays as text.
    std::vector<std::optional<Color>> colors{std::nullopt};
    for (std::string_view rest = valid; !rest.empty();) {
        // Empty when no tag starts here.
        const std::string_view tag = rest.substr(0, rest.front() == '<' ? rest.find('>') + 1 : 0);
        if (tag == EscapedBracket) {
            result.Plain += '<';
        } else if (tag == CloseTag && colors.size() > 1) {
            colors.pop_back();
            result.Runs.push_back({result.Plain.size(), colors.back()});
        } else if (const auto color = ColorOfTag(tag)) {
            colors.push_back(color);
            result.Runs.push_back({result.Plain.size(), color});
        } else {
            // Only one byte is taken, so in `<<color=#FF0000>` the first bracket becomes text and
            // the tag after it is still found.
            result.Plain += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        rest.remove_prefix(tag.size());
    }
    return result;
}

RichText RichText::Literal(std::string_view text) {
    return {.Plain = MakeValidUtf8(text)};
}

std::string RichText::Escape(std::string_view text) {
    return ReplaceAll(text, "<", EscapedBracket);
}

std::optional<Color> RichText::ColorAt(std::size_t byte) const {
    // Where several runs start at the same byte, the last one holds.
    const auto next = std::ranges::upper_bound(Runs, byte, {}, &ColorRun::Start);
    return next == Runs.begin() ? std::nullopt : std::prev(next)->Color;
}

} // namespace engine
