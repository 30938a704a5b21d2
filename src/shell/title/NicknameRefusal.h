#pragma once

#include "core/Game.h"

namespace game {

/// What to tell the player about a reply whose "ResultCode" refuses a nickname.
std::string NicknameRefusalText(const Json& reply);

} // namespace game
