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
    /// Today's claim has been sent. Its answer brings a new record; until one comes the calendar is not offered
    /// again, so that a screen put away before the answer, or refused, does not claim twice.
    bool ClaimSent = false;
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
    /// Today's claim has been sent. Its answer brings a new record; until one comes the calendar is not offered
    /// again, so that a screen put away before the answer, or refused, does not claim twice.
    bool ClaimSent = false;
};

using AttendanceDataPtr = std::shared_ptr<AttendanceData>;
using EvAttendDataPtr = std::shared_ptr<EvAttendData>;

} // namespace game
