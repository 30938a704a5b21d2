#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Announces a new user level.
// TODO(shell): only what others call is declared, and it does nothing yet.
class PopupUserLevelUp : public PopupBase {};

} // namespace game
