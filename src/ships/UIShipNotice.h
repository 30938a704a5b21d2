#pragma once

#include "core/Game.h"

namespace game {

class Ship;

/// The notice over a ship.
// TODO(ships): only what others call is declared, and it does nothing yet.
class UIShipNotice : public Component {
public:
    void SetNotice(Ship* /*ship*/) {}
};

} // namespace game
