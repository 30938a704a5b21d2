#pragma once

#include "base/EnumNames.h"

namespace game {

/// With an index, names any thing of the game. The kinds from 100 on are only groups of display names.
NAMED_ENUM(ItemType, None, UserGoods, Builds, Decos, Ships, Products, Etc_Builds, Lands, Build_Trees, Ports,
           DevLvNm = 100, TradeEvent, SpLukNm, FriendshipName, Post, Peerage, Package = 1001, Max);

/// The player's counters. Levels and experience are counted like the currencies; `TutoBit` and `LvRwdBit` are bit sets.
NAMED_ENUM(GoodsType, Dia = 1, Gold, Cash, UserLevel, UserExp, DevLevel, DevExp, PortOpenSlot, BuildTreePoint,
           LandTessara, LandLido, LuckyCoin, CumulativeProceeds, TutoBit, ShipStorageCnt = 16, GuildCoin = 18, AdSkip,
           LvRwdBit, LuckySpinTicket = 1000);

/// The group of a product, a production building or a build-tree node.
NAMED_ENUM(ProductType, None, Basic, Food, Grocery, Special, Unknown, Max);

/// The thousands of an index give its group.
ProductType ProductTypeOf(int idx);

} // namespace game
