/*
 * Numbers the server's commands in blocks of one hundred, so that a command's category follows
 * from its value alone. Both enums also supply address segments by name, so renaming an entry
 * changes the address that is requested. The explicit values inside a block mostly restate the
 * running count, but some skip a number, as 817 does after 815; a command inserted in the middle
 * would shift those behind it up to the next explicit value.
 */
#pragma once

#include "base/EnumNames.h"

namespace game {

// clang-format off
/// The game server's commands. A name is the last segment of the command's address.
NAMED_ENUM(NetProtocol,
    None, BaseURL, GetServerList,

    GetVersion = 101, GetServerTime, GetReferenceDB, GetReferenceDB_Time, GetImgNotices,

    SetMemberJoin = 201, SetMemberLogin, SetMemberChange, DeleteMember,

    GetUserInfos = 301, PostGetList, PostRecv, SetCmpItem, GetQuilletURL, QstRwd, CheckDailyReset, AddItem, AttendRwd,
    BuyShopIdx = 310, GetThumUserInfos, GetRankAcvRwd, SetChatBlock, SetIconIdx, SetTutoBit, ShowADRwd, GetQltInfos,
    ChkShopIdx = 318, GetCooponReward, GetPushRwd, DeviceResume, UserNameChange, NextPopShop, SetUserLvReward,

    MakeBuild = 401, RemoveBuild, MoveBuild, BuildLvUp, BdTreeUp, BdTreeReset, BuyLand, BuildTmStart, BuildTmCpt,
    SetBdPdtMthd = 410, GetLuckSpin, SellStrgBuild, TakeBuild,

    BuyShipPort = 501, ShipMake, ShipRemove, ShipTmCpt, ShipSetItem, ShipTrade, ShipUpgrade, ShipReset, ShipRepair,
    ShipName = 510, ShipBattleSet, ShipBattleStart, ShipBattleEscape, ShipCrazeTrade, ShipBattleRwd, ShipTradeRk,
    SetShipStorage = 517, UpgradeShipStorage, ShipStrgRemove,

    BuyNdItem = 601, DumpSellItem, LukRandItem,

    GetAroundUser = 701, GpsMoveSet, GpsMoveRwd, GpsShopItemList, GpsShopItemBuy, GpsShowTm,

    GetFriendList = 801, SetFriendBdHelp, GetFriendBdHelp, GetExchangeInfos, BuyExchangeItem, SetExchangeItem,
    DelExchangeItem = 807, GetRankUserList, GetLukHelp, SetLukHelp, SearchFriend, InviteFriend, AllowFriend,
    BreakFriend = 814, SetFriendHelp, QltRcmt = 817, QltFrdAdd, GetHelpInfos,

    GuildMake = 901, GuildJoin, GuildInfo, GuildJoinGuildList, GuildJoinCancle, GuildList, GuildOut, GuildSetStep,
    GuildInvite = 909, GuildJoinUserList, GuildJoinAccept, GuildSetOption, GuildSearch, SetGudWarPort,

    EventAttendRwd = 1001);
// clang-format on

/// The middle segment of a command's address.
NAMED_ENUM(NetCategory, Base, Info, Member, User, Build, Ship, Inven, Gps, Social, Guild, Event, Max);

// The quotient is the position in NetCategory, so the order there must match the blocks: ShipName,
// 510, gives 5, Ship, and EventAttendRwd, 1001, gives 10, Event. Values below 100 fall into Base.
constexpr NetCategory CategoryOf(NetProtocol command) {
    return static_cast<NetCategory>(static_cast<int>(command) / 100);
}

} // namespace game
