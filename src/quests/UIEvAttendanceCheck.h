#pragma once

#include "quests/AttendanceData.h"
#include "quests/UIAttendanceBase.h"

namespace game {

/// The week of an attendance event. It claims today's reward as it opens; "2X" claims it again after an ad.
class UIEvAttendanceCheck : public UIAttendanceBase<UIEvAttendanceCheck> {
public:
    void Init() override;
    void Open() override;
    void RefreshAttendanceList();
    void OnClickAdReward();

    EvAttendDataPtr EvtAtdData() const;

    int EvtAtdIdx = 0;

private:
    Bound<Image> m_ColorChangeBack{this, "m_ColorChangeBack"};
    Bound<CustomButton> BtnAdRwd{this, "BtnAdRwd"};
    Bound<Text> TxtAdRwd{this, "TxtAdRwd"};
    Bound<Image> CharImg{this, "CharImg"};
    Bound<Text> TxtTimeLeft{this, "TxtTimeLeft"};
    BoundList<Text> TxtList{this, "TxtBadge"};
};

} // namespace game
