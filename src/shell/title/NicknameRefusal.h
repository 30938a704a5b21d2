#pragma once

#include "core/Game.h"

namespace game {

/// The "ResultCode" of a nickname that holds a forbidden word.
inline constexpr int ForbiddenWordCode = 103;

/// What to tell the player about a reply whose "ResultCode" refuses a nickname.
std::string NicknameRefusalText(const Json& reply);

} // namespace game
