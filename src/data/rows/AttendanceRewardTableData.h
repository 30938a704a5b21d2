#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

/// One day of an attendance list.
class AttendanceRewardTableData {
public:
    explicit AttendanceRewardTableData(JsonDecoder& row);

    int Idx;
    int Day;
    ItemData RewardItem;
};

/// An attendance event. Its title is the server text `EvAttendTitle` of its index.
class EvAttendTableData {
public:
    explicit EvAttendTableData(JsonDecoder& row);

    int evAttendIndex;
    int charIndex;
    int textIndex;
    DateTime startTime;
    DateTime endTime;
    /// Hexadecimal digits without a "#"; empty for the default.
    std::string BgColor;
};

/// One day of an attendance event.
class EvAttendRewardTableData {
public:
    explicit EvAttendRewardTableData(JsonDecoder& row);

    int attendIndex;
    int attendDay;
    /// Whether watching an ad brings an extra reward.
    bool rwdFlg;
    ItemData rewardItemData;
    int shipLuckIdx;
};

} // namespace game
