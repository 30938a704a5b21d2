#pragma once

#include "core/Game.h"

namespace game {

class Building;

/// The notice over a building of a visited town.
// TODO(town): only what others call is declared, and it does nothing yet.
class UIFriendBuildingNotice : public Component {
public:
    void SetNotice(Building*) {}
};

} // namespace game
