#pragma once

#include "core/Game.h"

namespace game {

/// The shipyard beside the land.
// TODO(ships): only what others call is declared, and it does nothing yet.
class Shipyard : public Component {
public:
    void SetData() {}
    void set_IconScale(Vec3 /*scale*/) {}
    void OnClickAction() {}
};

} // namespace game
