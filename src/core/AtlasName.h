/*
 * Lists the atlases as an enumeration that can give its names as text.
 */
#pragma once

#include "base/EnumNames.h"

namespace game {

NAMED_ENUM(AtlasName, None, Battle, Build, Char, Chart, Chat, MapTile, MarketIcon, Medal, ItemShop, Deco, Ship, UI_New,
           Max);

} // namespace game
