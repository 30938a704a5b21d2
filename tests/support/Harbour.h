#pragma once

#include "engine/scene/Scene.h"
#include "ships/Ship.h"
#include "ships/UIShipNotice.h"

#include <stdexcept>
#include <string>

namespace drive {

/// The button over that ship's notice in the harbour, which collects its voyage. Building notices and a won
/// ship's button share the bare name, so a tap by name alone can land on any of them.
inline Node& ShipsNotice(int shipIdx) {
    for (const game::UIShipNotice* notice : Scene::Get().Root().GetAllInChildren<game::UIShipNotice>()) {
        if (notice->TargetShip && notice->TargetShip->ShipData && notice->TargetShip->ShipData->Idx == shipIdx)
            return *notice->GetNode().Find("BtnNotice0");
    }
    throw std::runtime_error("ship " + std::to_string(shipIdx) + " has no notice");
}

} // namespace drive
