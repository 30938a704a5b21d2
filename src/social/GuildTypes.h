#pragma once

#include "base/EnumNames.h"

namespace game {

/// Whether anyone may join, or only those whom the guild accepts.
NAMED_ENUM(GuildJoinType, Free, Check);
NAMED_ENUM(GuildOpenType, Open, Close);

} // namespace game
