#pragma once

#include "core/Game.h"

namespace game {

class ShipData;

/// A ship in the harbour or in a battle.
// TODO(ships): only what others call is declared, and it does nothing yet.
class Ship : public Component {
public:
    void OnClickShipAction() {}

    std::shared_ptr<game::ShipData> ShipData;
};

} // namespace game
