#pragma once

#include "base/EnumNames.h"

#include <any>
#include <functional>

namespace game {

NAMED_ENUM(PopupResult, Ok, Yes, No, Max);

/// Receives a popup's answer, and the object that goes with it, before the popup closes.
using PopupResultDel = std::function<void(PopupResult, const std::any&)>;

} // namespace game
