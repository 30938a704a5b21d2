#pragma once

#include "ui/UIBase.h"

namespace game {

class Building;

/// The panel of the selected building.
// TODO(town): only what others call is declared, and it does nothing yet.
class UIBuildingState : public UISingleton<UIBuildingState> {
public:
    void Open() override {
        UIBase::Open();
        Hide();
    }
    /// None hides the panel.
    void SetBuilding(Building* building) { SetActive(building != nullptr); }
    void OnClickBuyNeedItem() {}
    void PlayFadeEffect(bool on) { IsFadeOn = on; }

    bool IsFadeOn = true;
};

} // namespace game
