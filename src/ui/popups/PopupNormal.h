#pragma once

#include "ui/PopupBase.h"

namespace game {

/// The standard message, or question. A Yes hands the attached object back.
class PopupNormal : public PopupBase {
public:
    /// Opens one with OK alone.
    static void Tell(std::string msg, PopupResultDel answered = {});
    /// Opens one with Yes and No.
    static void Ask(std::string msg, PopupResultDel answered);

    void Open() override;
    bool CheckDeviceBack() override { return AnswerBackKey(); }
    void OnClickYes() override { SendPopupResult(PopupResult::Yes, PopupData.PopupObject); }

private:
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
};

} // namespace game
