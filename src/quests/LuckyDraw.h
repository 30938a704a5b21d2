#pragma once

#include "core/Game.h"

namespace game {

/// The lucky-draw raft off the shore.
// TODO(quests): only what others call is declared, and it does nothing yet.
class LuckyDraw : public Component {
public:
    void SetData() {}
    void OnClickAction() {}
};

} // namespace game
