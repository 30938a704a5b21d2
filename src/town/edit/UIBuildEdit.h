#pragma once

#include "ui/UIBase.h"

namespace game {

/// The screen for moving and storing placed buildings.
// TODO(town): only what others call is declared.
class UIBuildEdit : public UISingleton<UIBuildEdit> {};

} // namespace game
