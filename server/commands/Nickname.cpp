/*
 * Checks the names of players, ships and guilds, and the introductions of guilds, and turns names
 * into the folded form in which they are compared. A name is first measured and checked character
 * by character as typed, then folded and searched for forbidden words. The folded form serves for
 * comparing and for finding names already taken, while the typed form is kept for show. Refusals
 * go through Require with a code that tells the kind of fault.
 */
#include "server/commands/Nickname.h"

#include "base/Strings.h"
#include "server/state/Store.h"

#include <stdexcept>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace server {
namespace {

constexpr int MinLength = 2;
// Lengths here are in UTF-16 units, not in bytes.
constexpr int MaxLength = 12;
constexpr std::size_t MaxBytes = 1024;
constexpr int MaxGuildNameLength = 16;
constexpr int MaxIntroductionLength = 100;

// Refuses control characters, separators, nonspacing marks and most symbols, besides the listed
// ones. A hyphen or an underscore passes. Single Korean letters are refused, whole syllables are
// not. Halves of surrogate pairs fall under the first mask, so characters that need two units,
// such as most emoji, are refused too.
bool IsAllowed(char16_t character) {
    constexpr std::u16string_view Special = u"~!#$%^&*()=+|\\/:;?<>'@\"";
    constexpr std::uint32_t Categories = U_GC_C_MASK | U_GC_Z_MASK | U_GC_MN_MASK | U_GC_SK_MASK | U_GC_SO_MASK;
    return (U_GET_GC_MASK(character) & Categories) == 0 && Special.find(character) == std::u16string_view::npos &&
           ublock_getCode(character) != UBLOCK_HANGUL_COMPATIBILITY_JAMO;
}

bool IsWellFormed(const icu::UnicodeString& name, int minLength = MinLength, int maxLength = MaxLength) {
    return name.length() >= minLength && name.length() <= maxLength &&
           std::all_of(name.getBuffer(), name.getBuffer() + name.length(), IsAllowed);
}

/// Evens out case and width, so that nobody passes for another player by those alone.
std::string Fold(const icu::UnicodeString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error(u_errorName(status));
    std::string folded;
    return normalizer->normalize(name, status).toUTF8String(folded);
}

/// Refuses a name that holds a forbidden word, and answers it folded.
std::string CheckWords(const Call& call, const icu::UnicodeString& name) {
    std::string folded = Fold(name);
    for (const Row& row : call.Tables["Forbidden_Names"].Rows) {
        // The word is compared as the table has it, so the table must hold its words already
        // folded: one with a capital would never match. A word counts anywhere in the name, also
        // inside a longer word.
        const std::string word = row.Text("Word");
        Require(folded.find(word) == std::string::npos, Code::NicknameForbidden, word);
    }
    return folded;
}

/// Refuses a name that is malformed or holds a forbidden word, and answers it folded.
std::string CheckName(const Call& call, const std::string& name, int minLength, int maxLength) {
    const auto characters = icu::UnicodeString::fromUTF8(name);
    Require(IsWellFormed(characters, minLength, maxLength), Code::NicknameMalformed);
    return CheckWords(call, characters);
}

} // namespace

std::string FoldNickname(std::string_view nickname) {
    return Fold(icu::UnicodeString::fromUTF8(nickname));
}

// The folded name is dropped, as ship names are not compared with one another here.
void CheckShipName(const Call& call, const std::string& name) {
    CheckName(call, name, MinShipNameLength, MaxShipNameLength);
}

std::string CheckGuildName(const Call& call, const std::string& name) {
    const auto characters = icu::UnicodeString::fromUTF8(name);
    // Single spaces between words are allowed, but none at the ends and no two in a row.
    const bool spacedWell = !name.starts_with(' ') && !name.ends_with(' ') && name.find("  ") == std::string::npos;
    // Checked as though each space were a letter.
    icu::UnicodeString words = characters;
    // IsAllowed refuses spaces, and a letter in their place keeps the length: "Sea Wolf" is
    // checked as "SeaaWolf", 8 long. Other kinds of space are not replaced and stay refused.
    words.findAndReplace(u" ", u"a");
    Require(spacedWell && IsWellFormed(words, MinLength, MaxGuildNameLength), Code::GuildNameMalformed);
    // Searches the name with its real spaces, so that the letters put in above can neither form a
    // forbidden word nor hide one.
    return CheckWords(call, characters);
}

// Looser than for names: symbols and spaces are welcome, but control characters, line breaks among
// them, are not, nor is a text of nothing but blanks.
void CheckGuildIntroduction(const std::string& text) {
    const auto characters = icu::UnicodeString::fromUTF8(text);
    const bool printable = std::none_of(characters.getBuffer(), characters.getBuffer() + characters.length(),
                                        [](char16_t character) { return u_iscntrl(character); });
    Require(characters.length() >= 1 && characters.length() <= MaxIntroductionLength && printable &&
                !base::Trim(text).empty(),
            Code::GuildIntroductionMalformed);
}

void TakeNickname(Call& call) {
    const std::string& nickname = call.Params["NkNm"].Text(0, MaxBytes);
    const std::string folded = CheckName(call, nickname, MinLength, MaxLength);
    const int userId = call.Player.Id;
    // A free name and the player's own both pass, so players can change the case of the name they
    // have.
    Require(call.Store.Accounts.FindByNickname(folded).value_or(userId) == userId, Code::NicknameTaken);
    call.Store.Accounts.SetNickname(userId, folded);
    call.Player.Profile.Edit().Nickname = nickname;
}

} // namespace server
