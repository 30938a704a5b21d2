#pragma once

#include "core/Game.h"

namespace game {

/// The boot scene's only component: it hands over to the main scene.
class InitOneStore : public Component {
private:
    void OnStart() override;
    Routine loadGameScene();
};

} // namespace game
