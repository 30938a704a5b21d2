#pragma once

#include "core/Game.h"

namespace game {

class Building;

/// Marks a building that a friend helped.
// TODO(town): only what others call is declared, and it does nothing yet.
class UIBuildingHelpNotice : public Component {
public:
    void SetHelpUserIcon(Building*) {}
    void set_NoticeScale(Vec3) {}
};

} // namespace game
