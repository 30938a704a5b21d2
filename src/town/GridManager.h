#pragma once

#include "core/Singleton.h"

namespace game {

enum class LandKind : int;

/// The grid of the land on show.
// TODO(town): only what others call is declared, and it does nothing yet.
class GridManager : public Singleton<GridManager> {
public:
    void RefreshGridRender() {}
    void RefreshLandKind(LandKind /*landKind*/) {}
};

} // namespace game
