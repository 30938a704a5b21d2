#pragma once

#include "base/EnumNames.h"

namespace game {

/// A value's name is the folder of its texts. Only the first five can be chosen.
NAMED_ENUM(LanguageCode, ko, en, ja, zh_cn, zh_tw, es, pt, de, fr, ru, th, id, vi, Max);

/// The language of a locale name such as "zh_TW.UTF-8"; English when it is none of ours.
LanguageCode LanguageOfLocale(std::string_view locale);

} // namespace game
