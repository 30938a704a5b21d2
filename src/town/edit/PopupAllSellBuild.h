#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Asks before every copy of the attached `RowPtr<BuildingBaseData>` on this land is sold. A Yes hands the row back.
class PopupAllSellBuild : public PopupBase {
public:
    void Open() override;
    bool CheckDeviceBack() override { return AnswerBackKey(); }
    void OnClickYes() override { SendPopupResult(PopupResult::Yes, PopupData.PopupObject); }

private:
    Bound<Text> TxtTitle{this, "TxtTitle"};
    BoundList<Text> TxtMsgList{this, "TxtMsg"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
};

} // namespace game
