// The numbers that the protocol and the design tables give to things.
#pragma once

#include "base/EnumNames.h"

namespace server {

NAMED_ENUM(ItemType, UserGoods = 1, Builds, Decos, Ships, Products, Etc_Builds, Lands, Build_Trees, Ports);
NAMED_ENUM(GoodsType, Dia = 1, Gold, Cash, UserLevel, UserExp, DevLevel, DevExp, PortOpenSlot, BuildTreePoint,
           LandTessara, LandLido, LuckyCoin, CumulativeProceeds, TutoBit, ShipStorageCnt = 16, GuildCoin = 18, AdSkip,
           LvRwdBit);
NAMED_ENUM(LandKind, Tessara = 1, Lido);
NAMED_ENUM(EtcBuildingType, Storage = 1, Exchange);
NAMED_ENUM(TimeKind, Wait, InBuild, InProgress);
NAMED_ENUM(ADKind, GorvalumpExtendTime = 1, GorvalingExtendTime, LuckyCoin, TradeGold, ShopDia, LuckyDraw, GPS,
           ShipRevival);
NAMED_ENUM(UserTimeKnd, NickNameChange = 1);
NAMED_ENUM(UserTimeCntKnd, Quill = 1, Push);
NAMED_ENUM(LanguageCode, ko, en, ja, zh_cn, zh_tw);

/// The rows of Const_Values that the rules read.
NAMED_ENUM(ConstValueKind, BuildSellPer = 101, BuildTreeMax, BlockUserCntMax, StorageBuildCntMax,
           SpecialDecoPayExtendTime, SpecialDecoFreeExtendTime, TradeQuotedPortDevLevel = 301,
           CrazeTradeLowGradeCntMax = 303, CrazeTradeHighGradeCntMax1, CrazeTradeHighGradeCntMax2,
           CrazeTradeDurationHour, TradePreferredProductAddPer, FriendChargeHeartSec = 401, ExchangeProductCntMax = 405,
           ExchangeBuyCntMax, LuckySpinPerOnProductionComplete = 408, LuckySpinNeedCoinCnt, FriendInviteCntMax,
           FriendSetLukHelpCoinCnt = 415, FriendCntMax, FriendLukHelpCnt, FriendLukHelpCoinCnt = 419,
           GpsLocationAreaSize = 501, GpsMoveRewardDailyNum, BattleAtkBuffPer = 601, BattleDefBuffPer,
           BattleAtkDefBuffPer, BattleEscapeDurabilityReducePer, NickChangeDelayDay = 702, GuildMakeGold = 801,
           GuildOpenLevel);
NAMED_ENUM(ClientConstKind, ThumbnailSize = 301);
/// The rows of Calculus_Datas that the rules read.
NAMED_ENUM(CalculusKind, ShipTradeReduceDurability = 201, TradeTimeSec = 301, TradeStoreGoodsProfit,
           TradeExStoreGoodsProfit, TradeStoreGoodsAddProfit, TradeExStoreGoodsAddProfit, TradeFinalProfit,
           TradeDumpingSellPrice, GpsDistanceReward = 501);

/// The index of a record or a row, given as a number or as a value of one of the enumerations.
struct Key {
    Key(int value) : Value(value) {}
    Key(base::NamedEnum auto value) : Value(static_cast<int>(value)) {}

    int Value;
};

} // namespace server
