#pragma once

#include "base/EnumNames.h"

namespace game {

/// What a rewarded ad is watched for.
NAMED_ENUM(ADKind, None, GorvalumpExtendTime, GorvalingExtendTIme, LuckyCoin, TradeGold, ShopDia, LuckyDraw, GPS,
           ShipRevival);

} // namespace game
