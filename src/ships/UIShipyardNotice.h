#pragma once

#include "ships/ShipData.h"
#include "ui/CustomButton.h"

namespace game {

class Shipyard;

/// The button over the shipyard when the ship being built is finished.
class UIShipyardNotice : public Component {
public:
    /// Null unbinds and hides it.
    void SetNotice(Shipyard* shipyard);
    void RefreshNotice();

    Handle<Shipyard> TargetShipyard;

private:
    void OnCreate() override;
    void LateUpdate() override;

    Bound<CustomButton> BtnNotice{this, "BtnNotice"};
    ShipDataPtr shipData;
    bool isUpdate = false;
};

} // namespace game
