#pragma once

#include "engine/canvas/InputField.h"
#include "ui/PopupBase.h"

namespace game {

/// Asks for one line of text, and answers with it. An attached `true` lifts the limit on its width for OK.
class PopupInputField : public PopupBase {
public:
    void Open() override;
    void OnClickOk() override { Answer(PopupResult::Ok, m_bCoupon); }
    void OnClickYes() override { Answer(PopupResult::Yes, false); }

private:
    void OnValueChangedShipName(std::string_view text);
    void Answer(PopupResult result, bool anyWidth);

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<engine::InputField> InputField{this, "InputField"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    int byteCount = 0;
    bool m_bCoupon = false;
};

} // namespace game
