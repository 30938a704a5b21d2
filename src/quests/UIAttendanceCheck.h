#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "quests/AttendanceData.h"
#include "ui/UIBase.h"

namespace game {

/// The week of daily attendance. It claims today's reward as it opens, and closes only once the claim is answered.
class UIAttendanceCheck : public UISingleton<UIAttendanceCheck> {
public:
    void Init() override;
    void Open() override;
    bool CheckDeviceBack() override;
    void RefreshAttendanceList();
    void CloseUI();

    AttendanceDataPtr attendanceData;
    bool bInit = false;
    bool bRewardGet = false;
    /// The claim was refused: the screen may then be closed.
    bool bRefused = false;

private:
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtOk{this, "TxtOk"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    BoundList<Node> ObjAttendanceList{this, "ObjAttendance"};
    BoundList<Image> ImgAttendanceList{this, "ImgAttendance"};
    BoundList<Text> TxtAttendanceList{this, "TxtAttendance"};
    Bound<Image> ImgReward{this, "ImgReward"};
    Bound<Text> TxtRewardCnt{this, "TxtRewardCnt"};
};

} // namespace game
