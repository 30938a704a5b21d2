/*
 * Keeps the gauge over its target building each frame; without a target it stays put.
 */
#include "town/overlays/UIBuildingEditGauge.h"

#include "town/Building.h"
#include "town/overlays/Overlays.h"

namespace game {

REGISTER_COMPONENT(UIBuildingEditGauge);

void UIBuildingEditGauge::LateUpdate() {
    if (targetBuilding)
        Overlays::PlaceOver(GetNode(), Overlays::TopOf(*targetBuilding));
}

} // namespace game
