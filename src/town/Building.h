#pragma once

#include "core/Game.h"

namespace game {

NAMED_ENUM(BuildCommand, Build, Rotate, Cancel, Sell, PutIn);

/// A building or decoration standing in the town.
// TODO(town): only what others call is declared, and it does nothing yet.
class Building : public Component {
public:
    void SetBuildingModeCmd(BuildCommand /*cmd*/) {}
};

} // namespace game
