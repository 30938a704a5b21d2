#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "quests/AttendanceData.h"
#include "ui/UIBase.h"

namespace game {

/// The week of an attendance event. It claims today's reward as it opens; "2X" claims it again after an ad.
class UIEvAttendanceCheck : public UISingleton<UIEvAttendanceCheck> {
public:
    void Init() override;
    void Open() override;
    bool CheckDeviceBack() override;
    void RefreshAttendanceList();
    void CloseUI();
    void OnClickAdReward();

    EvAttendDataPtr EvtAtdData() const;

    int EvtAtdIdx = 0;
    bool bInit = false;
    bool bRewardGet = false;
    bool bRefused = false;

private:
    Bound<Image> m_ColorChangeBack{this, "m_ColorChangeBack"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtOk{this, "TxtOk"};
    Bound<CustomButton> BtnAdRwd{this, "BtnAdRwd"};
    Bound<Text> TxtAdRwd{this, "TxtAdRwd"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    BoundList<Node> ObjAttendanceList{this, "ObjAttendance"};
    BoundList<Image> ImgAttendanceList{this, "ImgAttendance"};
    BoundList<Text> TxtAttendanceList{this, "TxtAttendance"};
    Bound<Image> CharImg{this, "CharImg"};
    Bound<Image> ImgReward{this, "ImgReward"};
    Bound<Text> TxtTimeLeft{this, "TxtTimeLeft"};
    BoundList<Text> TxtList{this, "TxtBadge"};
};

} // namespace game
