#pragma once

#include "ui/UIBase.h"

namespace game {

/// The panel of the selected building.
// TODO(town): only what others call is declared, and it does nothing yet.
class UIBuildingState : public UISingleton<UIBuildingState> {
public:
    void PlayFadeEffect(bool on) { IsFadeOn = on; }

    bool IsFadeOn = true;
};

} // namespace game
