#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

/// How far `nowExp` is into a level, from 0 to 1. A level that takes no experience is full.
float LevelProgress(float nowExp, std::int64_t prevExp, std::int64_t sectionExp);

/// One level of a scale of experience.
class LevelTableData {
public:
    LevelTableData(JsonDecoder& row, std::int64_t prevExp);

    /// The progress inside the level, from 0 to 1.
    float GetExpPer(float nowExp) const;
    /// The experience gained inside the level.
    float GetExpValue(std::int64_t nowExp) const;

    int Level;
    /// The total experience at which the level is completed.
    std::int64_t NeedExp;
    /// The total experience at which it starts.
    std::int64_t PrevExp;
    std::int64_t SectionExp;
};

class UserLevelTableData : public LevelTableData {
public:
    using LevelTableData::LevelTableData;
};

class DevLevelTableData : public LevelTableData {
public:
    using LevelTableData::LevelTableData;
};

/// A reward that can be claimed once, from a user level on.
class LevelUpRewardData {
public:
    explicit LevelUpRewardData(JsonDecoder& row);

    bool isRecvReward() const;
    bool isLevelComplete() const;

    /// From 1; also its bit in the `LvRwdBit` goods.
    int LvRwdIdx;
    int UserLv;
    ItemType RwdItTp;
    int RwdItIdx;
    int RwdItNum;
    int ShipLukIdx;
    ItemData RwdItemData;
};

} // namespace game
