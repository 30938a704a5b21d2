#pragma once

#include "base/EnumNames.h"

namespace game {

/// The constants that the server sets for the game's rules.
NAMED_ENUM(ConstValueKind, BuildSellPer = 101, BuildTreeMax, BlockUserCntMax, StorageBuildCntMax,
           SpecialDecoPayExtendTime, SpecialDecoFreeExtendTime,

           ShipSellPer = 201, ShipLoadItemKindMax, ShipUpgradeResetDia, ShipUpgradeGetLukPer, ShipUpgradeGetLukCnt,
           ShipUpgradeLevelMax,

           TradeQuotedPortDevLevel = 301, TradeContinueBattleDia, CrazeTradeLowGradeCntMax, CrazeTradeHighGradeCntMax1,
           CrazeTradeHighGradeCntMax2, CrazeTradeDurationHour, TradePreferredProductAddPer,

           FriendChargeHeartSec = 401, FriendGiveHelpAddRewardPer, FriendGetHelpBuildReduceTimePer,
           FriendGetHelpBuildLukPer, ExchangeProductCntMax, ExchangeBuyCntMax, ExchangeHistoryCntMax,
           LuckySpinPerOnProductionComplete, LuckySpinNeedCoinCnt, FriendInviteCntMax, FriendRecomCnt = 412,
           FriendRecomUserLevelMin, FriendSetLukHelpCoinCnt = 415, FriendCntMax, FriendLukHelpCnt,
           FriendLukHelpCoinCnt = 419,

           GpsLocationAreaSize = 501, GpsMoveRewardDailyNum, GpsShopTransactionNum,

           BattleAtkBuffPer = 601, BattleDefBuffPer, BattleAtkDefBuffPer, BattleEscapeDurabilityReducePer,

           NickChangeDelayDay = 702, GuildMakeGold = 801, GuildOpenLevel);

/// The constants that the server sets for the client alone.
NAMED_ENUM(ClientConstKind, ThumbnailSize = 301, ChatNoticeDevLevelMin);

/// The groups of texts that come from the server.
NAMED_ENUM(ServerTextCategory, None, EvAttendTitle);

} // namespace game
