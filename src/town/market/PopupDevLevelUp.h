#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Announces a new development level.
// TODO(town): only what others call is declared, and it does nothing yet.
class PopupDevLevelUp : public PopupBase {};

} // namespace game
