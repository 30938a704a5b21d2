// The commands of the category Build.
#include "core/JsonKey.h"
#include "data/rows/BuildingBaseData.h"
#include "net/NetManager.h"
#include "net/NetProtocol.h"
#include "net/PacketForm.h"
#include "town/BuilderData.h"
#include "town/BuildingData.h"
#include "town/BuildingManager.h"

namespace game {
namespace {

/// Where the building stands, and which way it faces.
Json Placement(const BuildingData& building) {
    // The direction goes out as a number, not as a bool: 1 when flipped, 0 when not.
    return Json::Map(
        {{JsonKey::XPos, building.XPos}, {JsonKey::YPos, building.YPos}, {JsonKey::Course, building.FlipX ? 1 : 0}});
}

// A placement plus the two keys that name the building. The entry is complete in itself, so one
// `MoveBuild` can spread it over a packet and the other can collect several in a list.
Json Move(const BuildingData& building) {
    // The row's kind, or the record's own where a reply has given it a row that the tables lack.
    const ItemType type = building.BaseData ? building.BaseData->ItemType : building.ItemType;
    return Placement(building).Set(JsonKey::BdTp, type).Set(JsonKey::BdIdx, building.Idx);
}

// Each building becomes a pair whose meaning lies in its order, type first and index second:
// buildings 5 and 9 give [[type, 5], [type, 9]]. The type is the record's own, so no table row is
// needed, but each pointer must be set. No buildings give an empty list.
PacketForm TimerPacket(const NetManager::Buildings& buildings, bool lockTouch) {
    JsonList pairs;
    for (const auto& building : buildings)
        pairs.push_back(Json::List({building->ItemType, building->Idx}));
    PacketForm packet = PacketForm::Full({{JsonKey::BdInfoLst, pairs}});
    // Has to be set before the packet is moved into `SendPacket`.
    packet.bLockTouch = lockTouch;
    return packet;
}

} // namespace

// The building needs its table row, as `BaseData` is read without a check. `BdTbIdx` is the index
// of that row, not of the building, and no building index is sent. `BuyItIdx` is not a parameter:
// it must already stand in `BuildingManager` when this is called.
NetCommand NetManager::MakeBuild(const BuildingData& buildingData, NetReceiveDel del) {
    PacketForm packet = PacketForm::Full({{JsonKey::LandKnd, buildingData.LandKind},
                                          {JsonKey::BdTp, buildingData.BaseData->ItemType},
                                          {JsonKey::BdTbIdx, buildingData.BaseData->Idx},
                                          {JsonKey::BuyItIdx, BuildingManager::Instance().BuyItIdx}});
    // Puts position and direction beside the other fields rather than in an object of their own.
    packet.AddAll(Placement(buildingData));
    return SendPacket(NetProtocol::MakeBuild, std::move(packet), std::move(del));
}

// Uses the record's own type, so it also works for a building without a table row.
NetCommand NetManager::RemoveBuild(const BuildingData& buildingData, int rmvTp, NetReceiveDel del) {
    return Send(NetProtocol::RemoveBuild,
                {{JsonKey::BdTp, buildingData.ItemType}, {JsonKey::BdIdx, buildingData.Idx}, {JsonKey::RmvTp, rmvTp}},
                std::move(del));
}

// The same protocol as `RemoveBuild`, but with a list under `BdIdxList` in place of the single
// `BdIdx`. One type covers the whole list, so buildings of two types need two calls.
NetCommand NetManager::send_RemoveBuild(ItemType type, const std::vector<int>& removeList, int rmvTp,
                                        NetReceiveDel del) {
    return Send(NetProtocol::RemoveBuild,
                {{JsonKey::BdTp, type}, {JsonKey::BdIdxList, PacketForm::List(removeList)}, {JsonKey::RmvTp, rmvTp}},
                std::move(del));
}

// The fields of the one move are the packet's own; there is no `BuildList` here.
NetCommand NetManager::MoveBuild(const BuildingData& buildingData, NetReceiveDel del) {
    PacketForm packet = PacketForm::Full();
    packet.AddAll(Move(buildingData));
    return SendPacket(NetProtocol::MoveBuild, std::move(packet), std::move(del));
}

NetCommand NetManager::MoveBuild(const std::vector<std::shared_ptr<BuilderData>>& builderDatas, NetReceiveDel del) {
    JsonList moves;
    for (const auto& builder : builderDatas) {
        // Builders without a change are left out: of three with only the second changed, one entry
        // is sent. When none has changed, the command still goes out, with an empty list.
        if (builder->CheckChange())
            moves.push_back(Move(*builder->BuildingData));
    }
    return Send(NetProtocol::MoveBuild, {{JsonKey::BuildList, moves}}, std::move(del));
}

NetCommand NetManager::BuildLvUp(const BuildingData& buildingData, NetReceiveDel del) {
    return Send(NetProtocol::BuildLvUp, {{JsonKey::BdIdx, buildingData.Idx}}, std::move(del));
}

// Takes an index into a table, not the index of a placed building as `BuildLvUp` does.
NetCommand NetManager::BdTreeUp(int bdTbIdx, NetReceiveDel del) {
    return Send(NetProtocol::BdTreeUp, {{JsonKey::BdTbIdx, bdTbIdx}}, std::move(del));
}

NetCommand NetManager::BdTreeReset(NetReceiveDel del) {
    return Send(NetProtocol::BdTreeReset, {}, std::move(del));
}

NetCommand NetManager::BuyLand(int landKnd, int landSize, int buyItIdx, NetReceiveDel del) {
    return Send(NetProtocol::BuyLand,
                {{JsonKey::LandKnd, landKnd}, {JsonKey::LandSize, landSize}, {JsonKey::BuyItIdx, buyItIdx}},
                std::move(del));
}

// `all` does not widen the list of buildings; it only becomes the packet's `bLockTouch`.
NetCommand NetManager::BuildTmStart(const Buildings& buildingDataList, NetReceiveDel del, bool all) {
    return SendPacket(NetProtocol::BuildTmStart, TimerPacket(buildingDataList, all), std::move(del));
}

// Builds the same packet as `BuildTmStart`, so a change to `TimerPacket` affects both.
NetCommand NetManager::BuildTmCpt(const Buildings& buildingDataList, NetReceiveDel del, bool all) {
    return SendPacket(NetProtocol::BuildTmCpt, TimerPacket(buildingDataList, all), std::move(del));
}

// The type comes from the table row, so `BaseData` must be set.
NetCommand NetManager::SetBdPdtMthd(const BuildingData& buildingData, int mthdIdx, NetReceiveDel del) {
    return Send(NetProtocol::SetBdPdtMthd,
                {{JsonKey::BdTp, buildingData.BaseData->ItemType},
                 {JsonKey::BdIdx, buildingData.Idx},
                 {JsonKey::MthdIdx, mthdIdx}},
                std::move(del));
}

// Needs `BaseData` for the same reason as `SetBdPdtMthd`.
NetCommand NetManager::GetLuckSpin(const BuildingData& buildingData, NetReceiveDel del) {
    return Send(NetProtocol::GetLuckSpin,
                {{JsonKey::BdTp, buildingData.BaseData->ItemType}, {JsonKey::BdIdx, buildingData.Idx}}, std::move(del));
}

NetCommand NetManager::SellStrgBuild(int strgIdx, int bdCnt, NetReceiveDel del) {
    return Send(NetProtocol::SellStrgBuild, {{JsonKey::StrgIdx, strgIdx}, {JsonKey::BdCnt, bdCnt}}, std::move(del));
}

// A stored building is named by `StorageIdx`, not by `Idx`, and no type is sent. The land and the
// placement say where it is to stand, so both must be filled in on the record before the call.
NetCommand NetManager::TakeBuild(const BuildingData& buildingData, NetReceiveDel del) {
    PacketForm packet =
        PacketForm::Full({{JsonKey::StrgIdx, buildingData.StorageIdx}, {JsonKey::LandKnd, buildingData.LandKind}});
    packet.AddAll(Placement(buildingData));
    return SendPacket(NetProtocol::TakeBuild, std::move(packet), std::move(del));
}

} // namespace game
