#pragma once

#include "quests/AttendanceData.h"
#include "quests/UIAttendanceBase.h"

namespace game {

/// The week of daily attendance. It claims today's reward as it opens, and closes only once the claim is answered.
class UIAttendanceCheck : public UIAttendanceBase<UIAttendanceCheck> {
public:
    void Init() override;
    void Open() override;
    void RefreshAttendanceList();

    AttendanceDataPtr attendanceData;

private:
    Bound<Text> TxtRewardCnt{this, "TxtRewardCnt"};
};

} // namespace game
