/*
 * Reads one friendship level and measures progress within it, using the previous level's total
 * passed in by the caller.
 */
#include "data/rows/FriendshipTableData.h"

#include "data/rows/Columns.h"
#include "data/rows/LevelTableData.h"

namespace game {

FriendshipTableData::FriendshipTableData(JsonDecoder& row, int prevExp) {
    Idx = row.To<int>();
    Exp = row.To<int>();
    PrevExp = prevExp;
    // Totals of 100 and then 250 make this level 150 long.
    CurExp = Exp - PrevExp;
    HeartCnt = row.To<int>();
    RewardItem = ReadItem(row, ItemType::UserGoods);
}

float FriendshipTableData::GetExpPer(float nowExp) const {
    return LevelProgress(nowExp, PrevExp, CurExp);
}

} // namespace game
