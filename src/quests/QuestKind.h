#pragma once

#include "base/EnumNames.h"

namespace game {

/// What a quest counts.
NAMED_ENUM(QuestKind, None, Building = 101, BuildingDeco = 202, MakeShip = 301, DevLevel = 401, GetDecoStar,
           Trade = 501, TradeCumulativeCnt, TradeCumulativeProceeds, FightPirate, BasicLevel = 601, FoodLevel,
           GroceryLevel, ChangeJob, Production = 701, ProductionCumulativeCnt, Invest = 801, InvestMaster, VisitCnt,
           MakeFriend = 901, GiveHelpFriend, GetHelpFriend, GiveHelpFriendBuilding, MakeFriendCnt, LBSCnt = 1001, Max);

} // namespace game
