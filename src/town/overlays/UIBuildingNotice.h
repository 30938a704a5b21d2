#pragma once

#include "core/Game.h"

namespace game {

class Building;

/// The notice over a building of the own town.
// TODO(town): only what others call is declared, and it does nothing yet.
class UIBuildingNotice : public Component {
public:
    void SetNotice(Building*) {}
    void SetBuildingEdit(bool) {}
};

} // namespace game
