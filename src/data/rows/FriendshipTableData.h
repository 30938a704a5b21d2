#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

/// One level of a friendship.
class FriendshipTableData {
public:
    FriendshipTableData(JsonDecoder& row, int prevExp);

    /// The progress inside the level, from 0 to 1.
    float GetExpPer(float nowExp) const;

    int Idx;
    /// The total experience at which the level is completed.
    int Exp;
    int PrevExp;
    int CurExp;
    /// The most hearts that a visitor holds.
    int HeartCnt;
    ItemData RewardItem;
};

} // namespace game
