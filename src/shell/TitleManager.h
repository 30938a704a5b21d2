#pragma once

#include "core/Singleton.h"

namespace game {

/// The steps from the title screen into the town.
// TODO(shell): only what others call is declared, and it does nothing yet.
class TitleManager : public Singleton<TitleManager> {};

} // namespace game
