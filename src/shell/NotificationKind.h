/*
 * Lists the notification kinds from which the stored switch keys are built.
 */
#pragma once

#include "base/EnumNames.h"

namespace game {

NAMED_ENUM(NotificationKind, All, Ad, AdNight, ProductionComplete, TradeComplete, Pirate, Max);

} // namespace game
