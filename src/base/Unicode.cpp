/*
 * Walks UTF-8 text one character at a time with ICU's macros, to repair it, decode it and cut it
 * by UTF-16 units.
 */
#include "base/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace base {

std::string MakeValidUtf8(std::string_view text) {
    std::string valid;
    const int size = static_cast<int>(text.size());
    for (int next = 0; next < size;) {
        const int start = next;
        UChar32 character = 0;
        U8_NEXT(text.data(), next, size, character);
        if (character > 0) {
            valid.append(text.substr(start, next - start));
        } else {
            // A negative result marks broken bytes, 0 a zero byte. The macro may have passed
            // several bytes, so reading resumes one after the start: E2 82 followed by A gives two
            // replacements, then A.
            valid += "\uFFFD";
            next = start + 1;
        }
    }
    return valid;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    const int size = static_cast<int>(text.size());
    for (int next = 0; next < size;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), next, size, character);
        characters += static_cast<char32_t>(character);
    }
    return characters;
}

std::string EncodeUtf8(char32_t character) {
    char bytes[U8_MAX_LENGTH];
    int length = 0;
    // Writes one to four bytes without checking, so the character must be a valid code point.
    U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(character));
    return {bytes, static_cast<std::size_t>(length)};
}

std::u16string ToUtf16(std::string_view text) {
    const auto converted = icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
    return {converted.getBuffer(), static_cast<std::size_t>(converted.length())};
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string_view Utf16Prefix(std::string_view text, int units) {
    const int size = static_cast<int>(text.size());
    for (int next = 0; next < size;) {
        const int start = next;
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), next, size, character);
        // Characters beyond the basic plane take two units: with a limit of 2, "a" leaves 1 and an
        // emoji after it leaves -1, so only "a" is returned.
        units -= U16_LENGTH(character);
        if (units < 0)
            return text.substr(0, start);
    }
    return text;
}

bool IsMarkOrPictograph(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    // Mn, Cs, Sk and So are the categories that count, so the ASCII ^ does too, while + does not.
    return !U_IS_BMP(code) || (U_GET_GC_MASK(code) & (U_GC_MN_MASK | U_GC_CS_MASK | U_GC_SK_MASK | U_GC_SO_MASK)) != 0;
}

} // namespace base
