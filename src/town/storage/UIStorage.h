#pragma once

#include "ui/UIBase.h"

namespace game {

/// The stock of the storage building.
// TODO(town): only what others call is declared, and it does nothing yet.
class UIStorage : public UISingleton<UIStorage> {};

} // namespace game
