/*
 * Words the refusal of a nickname: a forbidden word is quoted from the reply, any other code
 * yields its error text and number.
 */
#include "shell/title/NicknameRefusal.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TextData.h"
#include "engine/canvas/Text.h"

namespace game {
std::string NicknameRefusalText(const Json& reply) {
    const int code = JsonDecode::To<int>(JsonKey::ResultCode, reply);
    if (code != ForbiddenWordCode)
        return Format(TextData::Formats[24], TextData::GetErrorCodeText(code), code);
    const auto word = JsonDecode::To<std::string>(JsonKey::DebugMsg, reply);
    return Format(TextData::GetText(TextCategory::Common, 175), Text::Escape(word));
}

} // namespace game
