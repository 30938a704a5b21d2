#pragma once

#include "base/EnumNames.h"

namespace game {

/// The stages of the application. `Town` and later ones mean that the player is logged in.
NAMED_ENUM(MainState, None = -1, Init, InitLanguage, Title, Town, Build, Battle);

} // namespace game
