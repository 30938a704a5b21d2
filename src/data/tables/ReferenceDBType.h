#pragma once

#include "base/EnumNames.h"

namespace game {

/// The numbers of the design tables. There is no table 19, and four tables have a second name.
NAMED_ENUM(ReferenceDBType, Grounds = 1, Builds, Build_Trees, Items, Decos, Ports, Ships, Ship_Prices, Ship_Luk_Option,
           Storages, Port_Slots, Const_Values, Client_Const_Values, Calculus_Datas, User_Levels, Dev_Levels,
           Trade_Events, Ship_Upgrade, Build_Trees_Level = 20, Immediate_Complete, Quests, Quest_Rewards,
           Quest_Pass_Prices, Daily_Quest_Reward, Attend_Rewards, Build_Helps, Exchanges, Shops, Shop_Rwds, Rank_Tiems,
           Ranks, Rank_Rewards, Rank_Achieve_Rwds, Friendships, ShopsLimits, ShopShipLukpers, AdInfos, PushRewards,
           PopupShops, ShopProductIds, ShipStoragePrice, GuildLevelTable, GuildQuestTable, GuildBuffTable,
           EvAttendTable, EvAttendRwdTable, TextData, TermRewardData, BuildBuyTm, Level_Rewards, Max,

           GuildQuest = 44, GuildBuff, EventAttend, EventAttendRwd);

} // namespace game
