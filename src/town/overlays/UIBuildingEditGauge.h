#pragma once

#include "core/Game.h"
#include "engine/canvas/Image.h"

namespace game {

class Building;

/// The ring that fills during a long press on a building.
class UIBuildingEditGauge : public Component {
public:
    void SetFill(float fraction) { m_GaugeImg->FillAmount = Clamp01(fraction); }

    Handle<Building> targetBuilding;

private:
    void LateUpdate() override;

    Bound<Image> m_GaugeImg{this, "GaugeImg"};
};

} // namespace game
