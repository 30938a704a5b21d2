#pragma once

#include "core/TextData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"
#include "ui/UIBase.h"

#include <algorithm>

namespace game {

/// A calendar that opens over a story clears the story's popups away.
void ClearPopupsOverStory();

/// What the daily and the event calendars share: the day cells, and the claim that is sent as the screen opens.
/// Neither button nor the back key closes the screen before the claim has been answered, or refused.
template <class T>
class UIAttendanceBase : public UISingleton<T> {
public:
    void Init() override {
        UIBase::Init();
        BtnOk->AddOnPointClick([this] { CloseUI(); });
        BtnClose->AddOnPointClick([this] { CloseUI(); });
        TxtOk->SetText(TextData::GetText(TextCategory::Common, 24));
        ClearPopupsOverStory();
    }
    bool CheckDeviceBack() override { return bRewardGet || bRefused; }
    void CloseUI() {
        if (bRewardGet || bRefused)
            UIBase::OnClickCloseUI();
    }

    bool bInit = false;
    bool bRewardGet = false;
    /// The claim was refused: the screen may then be closed.
    bool bRefused = false;

protected:
    /// Stamps the first days; a day beyond the calendar stamps every cell.
    void StampDays(int taken) {
        for (int i = 0; i < ObjAttendanceList.Count(); ++i)
            ObjAttendanceList[i]->SetActive(i < std::min(taken, ObjAttendanceList.Count()));
    }

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtOk{this, "TxtOk"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    BoundList<Node> ObjAttendanceList{this, "ObjAttendance"};
    BoundList<Image> ImgAttendanceList{this, "ImgAttendance"};
    BoundList<Text> TxtAttendanceList{this, "TxtAttendance"};
    Bound<Image> ImgReward{this, "ImgReward"};
};

} // namespace game
