#pragma once

#include "engine/canvas/InputField.h"
#include "ships/ShipData.h"
#include "ui/PopupBase.h"

namespace game {

/// Asks for a new name of a ship. Yes carries the name; the opener sends it.
class PopupShipName : public PopupBase {
public:
    static constexpr int ShortestName = 1;
    static constexpr int LongestName = 19;

    void Open() override;
    void OnClickYes() override;

private:
    ShipDataPtr shipData;
    Bound<InputField> InputFieldShipName{this, "InputFieldShipName"};
    Bound<Text> TxtSubMsg{this, "TxtSubMsg"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnCancel{this, "BtnCancel"};
};

} // namespace game
