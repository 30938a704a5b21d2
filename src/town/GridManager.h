#pragma once

#include "core/Singleton.h"
#include "town/LandKind.h"

namespace game {

/// The grid of the land on show.
// TODO(town): only what others call is declared, and it does nothing yet.
class GridManager : public Singleton<GridManager> {
public:
    LandKind SelectLandKind = LandKind::Tessara;

    void RefreshLand() {}
    void RefreshGridRender() {}
    void RefreshLandKind(LandKind /*landKind*/) {}
};

} // namespace game
