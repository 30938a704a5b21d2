#pragma once

#include "engine/canvas/InputField.h"
#include "ui/PopupBase.h"

namespace game {

/// Asks for one line of text, and answers with it. An attached `true` lifts the limit on its width for OK.
class PopupInputField : public PopupBase {
public:
    /// Whether the text is narrow enough for a name; if not, a popup says so.
    static bool CheckWidth(std::string_view text);

    void Open() override;
    void OnClickOk() override { Answer(PopupResult::Ok, m_bCoupon); }
    void OnClickYes() override { Answer(PopupResult::Yes, false); }

private:
    void Answer(PopupResult result, bool anyWidth);

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<engine::InputField> InputField{this, "InputField"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    bool m_bCoupon = false;
};

} // namespace game
