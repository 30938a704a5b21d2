#pragma once

#include "core/Singleton.h"

namespace game {

class Building;

/// The overlays that follow objects of the town.
// TODO(town): only what others call is declared, and it does nothing yet.
class WorldUIManager : public Singleton<WorldUIManager> {
public:
    Handle<Node> UiRectTr;

    void SetActiveUIBuildingEdit(bool /*show*/, Building* /*building*/) {}
    void SetIconScale(Vec3 /*scale*/) {}
};

} // namespace game
