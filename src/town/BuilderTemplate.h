#pragma once

#include "base/EnumNames.h"

namespace game {

class Building;

NAMED_ENUM(BuilderState, None, Create, Editor);

/// The state of the building editor.
// TODO(town): only what others call is declared.
class BuilderTemplate {
public:
    void SetBuildingData(Building* /*building*/, game::BuilderState state) { BuilderState = state; }

    game::BuilderState BuilderState = BuilderState::None;
};

} // namespace game
