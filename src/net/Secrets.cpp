/*
 * Masks secrets in text by plain search, with no JSON parser, so a cut or malformed reply can be
 * masked too. `MaskSecrets` finds each key and lets `EndOfValue` measure what follows its colon.
 */
#include "net/Secrets.h"

#include <algorithm>

namespace game {
namespace {

// The quotes are part of the search, so a longer key that merely contains one of these names does
// not match.
constexpr std::string_view SecretKeys[] = {"\"LgnToken\"", "\"LgnKey\"", "\"Payment\""};
constexpr std::string_view Mask = "\"***\"";
constexpr const char* Blanks = " \t\r\n";

/// Just past the value that starts there, or the end of the text if the value is cut short.
std::size_t EndOfValue(std::string_view text, std::size_t at) {
    // Brackets inside a string do not count, and a closing one at depth 0 belongs to the enclosing
    // object.
    int depth = 0;
    for (bool quoted = false; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"')
            quoted = !quoted;
        else if (quoted)
            at += letter == '\\';
        else if (letter == '{' || letter == '[')
            ++depth;
        else if ((letter == '}' || letter == ']') && depth > 0)
            --depth;
        else if (depth == 0 && (letter == ',' || letter == '}' || letter == ']'))
            break;
    }
    // A text cut right after a backslash leaves `at` one past the size.
    return std::min(at, text.size());
}

} // namespace

std::string MaskSecrets(std::string_view text) {
    std::string masked(text);
    for (const std::string_view key : SecretKeys) {
        // Resuming at `at + 1` keeps the same key from being found forever. `"LgnKey":
        // [1,2],"A":3` becomes `"LgnKey":"***","A":3`.
        for (std::size_t at = masked.find(key); at != masked.npos; at = masked.find(key, at + 1)) {
            const std::size_t colon = masked.find_first_not_of(Blanks, at + key.size());
            if (colon != masked.npos && masked[colon] == ':')
                masked.replace(colon + 1, EndOfValue(masked, colon + 1) - (colon + 1), Mask);
        }
    }
    return masked;
}

} // namespace game
