/*
 * Turns a scale of total experience into levels, each starting where the total of the one before
 * ends, and reads from the user's goods whether a level's reward is reached or taken.
 */
#include "data/rows/LevelTableData.h"

#include "data/UserDataManager.h"
#include "data/rows/Columns.h"

namespace game {

float LevelProgress(float nowExp, std::int64_t prevExp, std::int64_t sectionExp) {
    if (sectionExp <= 0)
        return 1;
    // With prevExp 100 and sectionExp 50, a total of 120 gives 20 / 50 = 0.4. Totals outside the
    // level are cut to 0 or 1.
    return std::clamp((nowExp - static_cast<float>(prevExp)) / static_cast<float>(sectionExp), 0.0f, 1.0f);
}

LevelTableData::LevelTableData(JsonDecoder& row, std::int64_t prevExp) {
    Level = row.To<int>();
    NeedExp = row.To<std::int64_t>();
    PrevExp = prevExp;
    SectionExp = NeedExp - PrevExp;
}

float LevelTableData::GetExpPer(float nowExp) const {
    return LevelProgress(nowExp, PrevExp, SectionExp);
}

// Not clamped, unlike GetExpPer: a total below PrevExp gives a negative value.
float LevelTableData::GetExpValue(std::int64_t nowExp) const {
    return static_cast<float>(nowExp - PrevExp);
}

LevelUpRewardData::LevelUpRewardData(JsonDecoder& row) {
    LvRwdIdx = row.To<int>();
    UserLv = row.To<int>();
    RwdItTp = row.To<ItemType>();
    RwdItIdx = row.To<int>();
    RwdItNum = row.To<int>();
    ShipLukIdx = row.To<int>();
    RwdItemData = {RwdItTp, RwdItIdx, RwdItNum};
}

bool LevelUpRewardData::isRecvReward() const {
    return UserDataManager::Instance().GetUserGoods(GoodsType::LvRwdBit)->HasBit(LvRwdIdx);
}

bool LevelUpRewardData::isLevelComplete() const {
    return UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt >= UserLv;
}

} // namespace game
