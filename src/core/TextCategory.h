/*
 * Names the groups of texts and help pages that TextData looks up.
 */
#pragma once

#include "base/EnumNames.h"

namespace game {

NAMED_ENUM(TextCategory, None, Common, Popup, Market, Storage, Ship, Time, Trade, Quest, Gps, Friend, Chat, Inven,
           Package, Guild, Max);
NAMED_ENUM(HelpText, Peerage = 1);

} // namespace game
