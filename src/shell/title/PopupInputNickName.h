#pragma once

#include "engine/canvas/InputField.h"
#include "ui/PopupBase.h"

namespace game {

/// Asks for a nickname. It answers `Ok`, with the name, only for one that passes the rule.
class PopupInputNickName : public PopupBase {
public:
    void Open() override;
    bool CheckDeviceBack() override;
    void OnClickOk() override;

private:
    Bound<Text> m_SubText{this, "m_SubText"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<engine::InputField> InputField{this, "InputField"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<Text> TxtOk{this, "TxtOk"};
};

} // namespace game
