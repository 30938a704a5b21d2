/*
 * Reads a guild level's three numbers from consecutive cells, in column order.
 */
#include "data/rows/GuildLevelTableData.h"

#include "core/JsonDecoder.h"

namespace game {

GuildLevelTableData::GuildLevelTableData(JsonDecoder& row) {
    guildLevel = row.To<int>();
    guildExp = row.To<int>();
    rewardGoldBar = row.To<int>();
}

} // namespace game
