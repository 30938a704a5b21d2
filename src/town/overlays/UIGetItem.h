#pragma once

#include "core/Game.h"

namespace game {

class Building;

/// A flying icon of a gain.
// TODO(town): only what others call is declared, and it does nothing yet.
class UIGetItem : public Component {
public:
    void SetBuildingEdit(bool) {}
};

} // namespace game
