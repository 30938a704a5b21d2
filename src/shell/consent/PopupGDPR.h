#pragma once

#include "engine/canvas/Toggle.h"
#include "ui/PopupBase.h"

namespace game {

/// Asks a player in Europe for consent. With an attached `true` it asks instead whether a refusal is meant.
class PopupGDPR : public PopupBase {
public:
    void Open() override;
    bool CheckDeviceBack() override;

    /// Shows the page that explains the consent.
    static void OnClickLearnMore();

private:
    void OnClickAgree();
    void OnClickDisAgree();

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    BoundList<Text> BtnTxt{this, "BtnTxt"};
    Bound<CustomButton> BtnAgree{this, "BtnAgree"};
    Bound<CustomButton> BtnDisAgree{this, "BtnDisAgree"};
    Bound<CustomButton> BtnLearnMore{this, "BtnLearnMore"};
    Bound<Toggle> BtnOver16{this, "BtnOver16"};
    bool isCheckGDRP = false;
};

} // namespace game
