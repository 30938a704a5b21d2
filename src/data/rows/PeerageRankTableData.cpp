/*
 * Reads the ranks and the clock of the peerage league, column by column in table order.
 */
#include "data/rows/PeerageRankTableData.h"

#include "core/ResourceManager.h"
#include "data/rows/Columns.h"

namespace game {

PeerageRankTableData::PeerageRankTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    NeedProceeds = row.To<int>();
    UpRank = row.To<int>();
    DownRank = row.To<int>();
}

// Needs no row, only the number, so 0 works as well: 3 gives "medal_3".
SpritePtr PeerageRankTableData::IconOf(int idx) {
    return ResourceManager::Instance().GetSprite(AtlasName::Medal, Format("medal_{0}", idx));
}

PeerageTimeTableData::PeerageTimeTableData(JsonDecoder& row) {
    RankStartTime = ReadTime(row);
    RankCycleMin = row.To<int>();
    RankMemberCnt = row.To<int>();
}

} // namespace game
