#pragma once

#include "core/Game.h"

namespace game {

/// The notice over the lucky-draw raft.
// TODO(quests): only what others call is declared, and it does nothing yet.
class UILuckyDrawNotice : public Component {};

} // namespace game
