#pragma once

#include "ui/UIBase.h"

namespace game {

/// The title screen.
// TODO(shell): only what others call is declared.
class UITitle : public UISingleton<UITitle> {};

} // namespace game
