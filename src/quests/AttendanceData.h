#pragma once

#include "core/Game.h"

namespace game {

class EvAttendTableData;

/// The player's daily attendance, as the server last sent it.
class AttendanceData {
public:
    explicit AttendanceData(const Json& record);

    int AttendanceIdx = 0;
    int AttendanceDay = 0;
    /// Today's reward has been taken.
    bool RewradFlag = false;
    DateTime CheckTime;
    /// The server refused its claim: the calendar is not offered again until the next record comes.
    bool Refused = false;
};

NAMED_ENUM(EvAttendRwdType, None, Normal, AdReward);

/// The player's progress in one attendance event.
class EvAttendData {
public:
    explicit EvAttendData(const Json& record);

    bool Chk_Rwdbit(EvAttendRwdType type) const;
    /// The event runs now, today's reward is not taken, and its list reaches today.
    bool bPossibleReward() const;

    int evAttendIndex = 0;
    int evAttendDay = 0;
    int rewardBit = 0;
    DateTime checkTime;
    /// The server refused today's claim: the calendar is not offered again until the next record comes.
    bool Refused = false;
};

using AttendanceDataPtr = std::shared_ptr<AttendanceData>;
using EvAttendDataPtr = std::shared_ptr<EvAttendData>;

} // namespace game
