#pragma once

#include "town/BuildingData.h"

namespace game {

/// Lets a view follow a building's timer cheaply: it tells when the timer was changed, and ticks once a second.
class TimerWatch {
public:
    /// `Max` until a timer is shown.
    TimeKind Kind() const { return uiTimeKind; }
    bool Differs(const BuildingData& record) const {
        return uiTimeKind != record.TimeKind || uiKindEndTime != record.KindEndTime;
    }
    /// Notes the timer that the view now shows. The next tick comes at once.
    void Show(TimeKind timeKind, DateTime kindEndTime) {
        uiTimeKind = timeKind;
        uiKindEndTime = kindEndTime;
        updateVal = 0;
    }
    /// Call it every frame.
    bool Tick() {
        updateVal -= Time::Delta;
        if (updateVal >= 0)
            return false;
        updateVal = 1;
        return true;
    }

private:
    TimeKind uiTimeKind = TimeKind::Max;
    DateTime uiKindEndTime;
    float updateVal = 0;
};

} // namespace game
