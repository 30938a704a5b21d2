// The commands of the categories Gps, Social, Guild and Event.
#include "core/JsonKey.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "net/NetProtocol.h"
#include "net/PacketForm.h"

namespace game {
namespace {

/// One [index, user id] for each player.
Json Pairs(const NetManager::Users& users, int UserData::*index) {
    // The pointer to member chooses which index goes in front, so that invitations and friendships
    // can share this loop. With `InviteIdx`, a user whose invite index is 4 and whose id is 77
    // becomes [4, 77]. The pointers must be set, and no users give an empty list.
    JsonList pairs;
    for (const auto& user : users)
        pairs.push_back(Json::List({*user.*index, user->UserID}));
    return pairs;
}

} // namespace

// Floats pass through `PacketForm::Number` before they enter a packet, while ints go in directly.
// The other commands that send a map position do the same.
NetCommand NetManager::GetAroundUser(float mapXPos, float mapYPos, NetReceiveDel del) {
    return Send(NetProtocol::GetAroundUser,
                {{JsonKey::MapXPos, PacketForm::Number(mapXPos)}, {JsonKey::MapYPos, PacketForm::Number(mapYPos)}},
                std::move(del));
}

// Sends the same two fields as `GetAroundUser`; only the protocol differs.
NetCommand NetManager::GpsMoveSet(float mapXPos, float mapYPos, NetReceiveDel del) {
    return Send(NetProtocol::GpsMoveSet,
                {{JsonKey::MapXPos, PacketForm::Number(mapXPos)}, {JsonKey::MapYPos, PacketForm::Number(mapYPos)}},
                std::move(del));
}

NetCommand NetManager::GpsMoveRwd(float mapXPos, float mapYPos, NetReceiveDel del) {
    return Send(NetProtocol::GpsMoveRwd,
                {{JsonKey::MapXPos, PacketForm::Number(mapXPos)}, {JsonKey::MapYPos, PacketForm::Number(mapYPos)}},
                std::move(del));
}

// Asks by position alone; the shop type is first needed when buying.
NetCommand NetManager::GpsShopItemList(float mapXPos, float mapYPos, NetReceiveDel del) {
    return Send(NetProtocol::GpsShopItemList,
                {{JsonKey::MapXPos, PacketForm::Number(mapXPos)}, {JsonKey::MapYPos, PacketForm::Number(mapYPos)}},
                std::move(del));
}

// The position goes along again with the purchase, since nothing is kept here from
// `GpsShopItemList`.
NetCommand NetManager::GpsShopItemBuy(float mapXPos, float mapYPos, int gpsSpTp, NetReceiveDel del) {
    return Send(NetProtocol::GpsShopItemBuy,
                {{JsonKey::MapXPos, PacketForm::Number(mapXPos)},
                 {JsonKey::MapYPos, PacketForm::Number(mapYPos)},
                 {JsonKey::GpsSpTp, gpsSpTp}},
                std::move(del));
}

// Needs no position, unlike the other commands of its category.
NetCommand NetManager::GpsShowTm(NetReceiveDel del) {
    return Send(NetProtocol::GpsShowTm, {}, std::move(del));
}

// The value goes under `GetFlgBit`, not under the `GetFlg` key that `LukRandItem` uses for a
// parameter of the same name.
NetCommand NetManager::GetFriendList(int getFlg, NetReceiveDel del) {
    return Send(NetProtocol::GetFriendList, {{JsonKey::GetFlgBit, getFlg}}, std::move(del));
}

// Names the friend twice, by friend index and by user id. All four parameters are ints, so the
// compiler cannot notice a wrong order.
NetCommand NetManager::SetFriendBdHelp(int frdIdx, int frdUserID, int bdTp, int bdIdx, NetReceiveDel del) {
    return Send(
        NetProtocol::SetFriendBdHelp,
        {{JsonKey::FrdIdx, frdIdx}, {JsonKey::FrdUserID, frdUserID}, {JsonKey::BdTp, bdTp}, {JsonKey::BdIdx, bdIdx}},
        std::move(del));
}

// Here the user id is enough; no friend index is sent.
NetCommand NetManager::GetFriendBdHelp(int frdUserID, int bdTp, int bdIdx, NetReceiveDel del) {
    return Send(NetProtocol::GetFriendBdHelp,
                {{JsonKey::FrdUserID, frdUserID}, {JsonKey::BdTp, bdTp}, {JsonKey::BdIdx, bdIdx}}, std::move(del));
}

NetCommand NetManager::GetExchangeInfos(int findUserID, NetReceiveDel del) {
    return Send(NetProtocol::GetExchangeInfos, {{JsonKey::FindUserID, findUserID}}, std::move(del));
}

// The items form a flat list of ints, so {11, 12} goes out as [11, 12], not as pairs like the user
// lists below.
NetCommand NetManager::BuyExchangeItem(int findUserID, const std::vector<int>& exchItem, NetReceiveDel del) {
    return Send(NetProtocol::BuyExchangeItem,
                {{JsonKey::FindUserID, findUserID}, {JsonKey::ExchItem, PacketForm::List(exchItem)}}, std::move(del));
}

// Only the price is a float and needs `PacketForm::Number`; item and count go in as they are.
NetCommand NetManager::SetExchangeItem(int itIdx, int itNum, float sellPricePer, NetReceiveDel del) {
    return Send(
        NetProtocol::SetExchangeItem,
        {{JsonKey::ItIdx, itIdx}, {JsonKey::ItNum, itNum}, {JsonKey::SellPricePer, PacketForm::Number(sellPricePer)}},
        std::move(del));
}

// Uses the same key and flat list as `BuyExchangeItem`, but names no user.
NetCommand NetManager::DelExchangeItem(const std::vector<int>& exchItem, NetReceiveDel del) {
    return Send(NetProtocol::DelExchangeItem, {{JsonKey::ExchItem, PacketForm::List(exchItem)}}, std::move(del));
}

NetCommand NetManager::GetRankUserList(NetReceiveDel del) {
    return Send(NetProtocol::GetRankUserList, {}, std::move(del));
}

NetCommand NetManager::GetLukHelp(int frdUserID, NetReceiveDel del) {
    return Send(NetProtocol::GetLukHelp, {{JsonKey::FrdUserID, frdUserID}}, std::move(del));
}

// Needs the friend index as well as the user id, while `GetLukHelp` above gets by with the id.
NetCommand NetManager::SetLukHelp(int frdIdx, int frdUserID, int lukLoc, NetReceiveDel del) {
    return Send(NetProtocol::SetLukHelp,
                {{JsonKey::FrdIdx, frdIdx}, {JsonKey::FrdUserID, frdUserID}, {JsonKey::LukLoc, lukLoc}},
                std::move(del));
}

NetCommand NetManager::SearchFriend(const std::string& nkNm, NetReceiveDel del) {
    return Send(NetProtocol::SearchFriend, {{JsonKey::NkNm, nkNm}}, std::move(del));
}

NetCommand NetManager::InviteFriend(int userID, NetReceiveDel del) {
    // Builds by hand what `Pairs` would give for one user: user 77 becomes [[0, 77]]. With only an
    // id there is no `UserData` to take an invite index from, so 0 stands in its place. The outer
    // list must stay, because the other overload sends a list of pairs under the same key.
    const Json users = Json::List({Json::List({0, userID})});
    return Send(NetProtocol::InviteFriend, {{JsonKey::CncFlg, 0}, {JsonKey::UserIDLst, users}}, std::move(del));
}

// For users whose records are at hand: each pair starts with the record's `InviteIdx`, and the
// caller chooses the flag that the overload above fixes at 0.
NetCommand NetManager::InviteFriend(int cncFlg, const Users& users, NetReceiveDel del) {
    return Send(NetProtocol::InviteFriend,
                {{JsonKey::CncFlg, cncFlg}, {JsonKey::UserIDLst, Pairs(users, &UserData::InviteIdx)}}, std::move(del));
}

// An answer refers to the invitation, so the pairs start with `InviteIdx` here too.
NetCommand NetManager::AllowFriend(int alwFlg, const Users& users, NetReceiveDel del) {
    return Send(NetProtocol::AllowFriend,
                {{JsonKey::AlwFlg, alwFlg}, {JsonKey::UserIDLst, Pairs(users, &UserData::InviteIdx)}}, std::move(del));
}

// From here on the pairs start with `FriendIdx`. Both indices are ints of `UserData`, so the wrong
// one would compile and send a number of the other kind.
NetCommand NetManager::BreakFriend(const Users& users, NetReceiveDel del) {
    return Send(NetProtocol::BreakFriend, {{JsonKey::UserIDLst, Pairs(users, &UserData::FriendIdx)}}, std::move(del));
}

// The pairs are made as in `BreakFriend`, but go under `FrdLst` rather than `UserIDLst`.
NetCommand NetManager::SetFriendHelp(int helpFlg, const Users& users, NetReceiveDel del) {
    return Send(NetProtocol::SetFriendHelp,
                {{JsonKey::HelpFlg, helpFlg}, {JsonKey::FrdLst, Pairs(users, &UserData::FriendIdx)}}, std::move(del));
}

// Sends an index into a table, where `QltFrdAdd` sends a user id.
NetCommand NetManager::QltRcmt(int rcmtTbIdx, NetReceiveDel del) {
    return Send(NetProtocol::QltRcmt, {{JsonKey::RcmtTbIdx, rcmtTbIdx}}, std::move(del));
}

NetCommand NetManager::QltFrdAdd(int addUserId, NetReceiveDel del) {
    return Send(NetProtocol::QltFrdAdd, {{JsonKey::AddUserID, addUserId}}, std::move(del));
}

// The player's own id goes under `ChkUserID`; the caller cannot ask about somebody else.
NetCommand NetManager::GetHelpInfos(NetReceiveDel del) {
    return Send(NetProtocol::GetHelpInfos, {{JsonKey::ChkUserID, UserDataManager::Instance().UserID}}, std::move(del));
}

// The mark and its color are neighbouring ints and easily swapped, while the two rules are enums
// of different types. `MkRGBA` carries the index of a color, not the color itself.
NetCommand NetManager::GuildMake(const std::string& guildName, const std::string& guildInfo, GuildJoinType joinType,
                                 GuildOpenType openType, int guildMarkIndex, int guildMarkColorIndex,
                                 NetReceiveDel del) {
    return Send(NetProtocol::GuildMake,
                {{JsonKey::GuildName, guildName},
                 {JsonKey::GuildInfoTxt, guildInfo},
                 {JsonKey::JoinRule, joinType},
                 {JsonKey::PrivateFlg, openType},
                 {JsonKey::GuildMark, guildMarkIndex},
                 {JsonKey::MkRGBA, guildMarkColorIndex}},
                std::move(del));
}

NetCommand NetManager::GuildJoin(int guildID, NetReceiveDel del) {
    return Send(NetProtocol::GuildJoin, {{JsonKey::GuildID, guildID}}, std::move(del));
}

// Passes on a second callback, as `SetMemberJoin` does; the other guild commands take one.
NetCommand NetManager::GuildInfo(NetReceiveDel del, NetReceiveDel resultDel) {
    return Send(NetProtocol::GuildInfo, {}, std::move(del), std::move(resultDel));
}

NetCommand NetManager::GuildJoinGuildList(NetReceiveDel del) {
    return Send(NetProtocol::GuildJoinGuildList, {}, std::move(del));
}

// Sends the same single field as `GuildJoin`, so the protocol alone decides between asking to join
// and taking that back.
NetCommand NetManager::GuildJoinCancle(int guildID, NetReceiveDel del) {
    return Send(NetProtocol::GuildJoinCancle, {{JsonKey::GuildID, guildID}}, std::move(del));
}

NetCommand NetManager::GuildList(NetReceiveDel del) {
    return Send(NetProtocol::GuildList, {}, std::move(del));
}

// Shares the `GuildName` key with `GuildMake`. An empty name is not stopped here.
NetCommand NetManager::GuildSearch(const std::string& guildName, NetReceiveDel del) {
    return Send(NetProtocol::GuildSearch, {{JsonKey::GuildName, guildName}}, std::move(del));
}

// The flag is passed on as a bool beside the index, and both go out unchecked.
NetCommand NetManager::EventAttendRwd(int evtAtdIdx, bool adRwdFlg, NetReceiveDel del) {
    return Send(NetProtocol::EventAttendRwd, {{JsonKey::EvtAtdIdx, evtAtdIdx}, {JsonKey::AdRwdFlg, adRwdFlg}},
                std::move(del));
}

} // namespace game
