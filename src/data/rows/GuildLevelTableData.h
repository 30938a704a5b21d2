#pragma once

#include "core/Game.h"

namespace game {

class JsonDecoder;

/// One level of a guild.
class GuildLevelTableData {
public:
    explicit GuildLevelTableData(JsonDecoder& row);

    int guildLevel;
    int guildExp;
    int rewardGoldBar;
};

} // namespace game
