// The commands of the categories Ship and Inven.
#include "core/JsonKey.h"
#include "net/NetManager.h"
#include "net/NetProtocol.h"
#include "net/PacketForm.h"

namespace game {

// As in the other methods here, the values go out unchecked and the callback is moved on, so `del`
// must not be used after the call to `Send`.
NetCommand NetManager::BuyShipPort(int buyItIdx, NetReceiveDel del) {
    return Send(NetProtocol::BuyShipPort, {{JsonKey::BuyItIdx, buyItIdx}}, std::move(del));
}

// `spTbIdx` is a table index and has a key of its own; the other methods name an existing ship by
// `SpIdx`.
NetCommand NetManager::ShipMake(int spTbIdx, int buyItIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipMake, {{JsonKey::SpTbIdx, spTbIdx}, {JsonKey::BuyItIdx, buyItIdx}}, std::move(del));
}

NetCommand NetManager::ShipRemove(int spIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipRemove, {{JsonKey::SpIdx, spIdx}}, std::move(del));
}

NetCommand NetManager::ShipTmCpt(int spIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipTmCpt, {{JsonKey::SpIdx, spIdx}}, std::move(del));
}

// Three ints in a row: the compiler accepts them in any order, so a swapped pair shows only in
// what is sent.
NetCommand NetManager::ShipSetItem(int spIdx, int itIdx, int itNum, NetReceiveDel del) {
    return Send(NetProtocol::ShipSetItem, {{JsonKey::SpIdx, spIdx}, {JsonKey::ItIdx, itIdx}, {JsonKey::ItNum, itNum}},
                std::move(del));
}

// `safeSail` is an int and is sent as given, not reduced to 0 or 1.
NetCommand NetManager::ShipTrade(int spIdx, int ptIdx, int safeSail, NetReceiveDel del) {
    return Send(NetProtocol::ShipTrade,
                {{JsonKey::SpIdx, spIdx}, {JsonKey::PtIdx, ptIdx}, {JsonKey::SafeSail, safeSail}}, std::move(del));
}

// The ship comes second here, while its neighbours take it first. Both are ints, so a call in the
// usual order would compile and send the two values under each other's keys.
NetCommand NetManager::ShipUpgrade(int upKnd, int spIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipUpgrade, {{JsonKey::UpKnd, upKnd}, {JsonKey::SpIdx, spIdx}}, std::move(del));
}

NetCommand NetManager::ShipReset(int spIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipReset, {{JsonKey::SpIdx, spIdx}}, std::move(del));
}

// Carries a `BuyItIdx` beside the ship, as `ShipMake` does beside its table index.
NetCommand NetManager::ShipRepair(int spIdx, int buyItIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipRepair, {{JsonKey::SpIdx, spIdx}, {JsonKey::BuyItIdx, buyItIdx}}, std::move(del));
}

// The name is sent as given, even when it is empty.
NetCommand NetManager::ShipName(int spIdx, const std::string& spNm, NetReceiveDel del) {
    return Send(NetProtocol::ShipName, {{JsonKey::SpIdx, spIdx}, {JsonKey::SpNm, spNm}}, std::move(del));
}

NetCommand NetManager::ShipBattleSet(int spIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipBattleSet, {{JsonKey::SpIdx, spIdx}}, std::move(del));
}

// `adFlg` is handed over as a bool, without the change to 1 or 0 that `Placement` makes for a
// building's direction.
NetCommand NetManager::ShipBattleStart(int spIdx, bool adFlg, NetReceiveDel del) {
    return Send(NetProtocol::ShipBattleStart, {{JsonKey::SpIdx, spIdx}, {JsonKey::AdFlg, adFlg}}, std::move(del));
}

NetCommand NetManager::ShipBattleEscape(int spIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipBattleEscape, {{JsonKey::SpIdx, spIdx}}, std::move(del));
}

// Names no ship, unlike `ShipTrade`.
NetCommand NetManager::ShipCrazeTrade(NetReceiveDel del) {
    return Send(NetProtocol::ShipCrazeTrade, {}, std::move(del));
}

NetCommand NetManager::ShipBattleRwd(int spIdx, int rwdIdx, bool sellFlg, NetReceiveDel del) {
    return Send(NetProtocol::ShipBattleRwd,
                {{JsonKey::SpIdx, spIdx}, {JsonKey::RwdIdx, rwdIdx}, {JsonKey::SellFlg, sellFlg}}, std::move(del));
}

// The protocol's name is shorter than the method's: `ShipTradeRk`. The two ranks are neither
// ordered nor clamped here, so a start of 50 with an end of 1 goes out just so.
NetCommand NetManager::ShipTradeRank(int startRk, int endRk, int wkRkFlg, NetReceiveDel del) {
    return Send(NetProtocol::ShipTradeRk,
                {{JsonKey::StartRk, startRk}, {JsonKey::EndRk, endRk}, {JsonKey::WkRkFlg, wkRkFlg}}, std::move(del));
}

// The enum goes into the field list directly, under a key that has the same name as its type.
NetCommand NetManager::SetShipStorage(int spIdx, SetShipKnd knd, NetReceiveDel del) {
    return Send(NetProtocol::SetShipStorage, {{JsonKey::SpIdx, spIdx}, {JsonKey::SetShipKnd, knd}}, std::move(del));
}

NetCommand NetManager::UpgradeShipStorage(NetReceiveDel del) {
    return Send(NetProtocol::UpgradeShipStorage, {}, std::move(del));
}

// The index of the stored ship travels under the ordinary `SpIdx` key; only the protocol tells the
// two uses apart.
NetCommand NetManager::ShipStrgRemove(int storageSpIdx, NetReceiveDel del) {
    return Send(NetProtocol::ShipStrgRemove, {{JsonKey::SpIdx, storageSpIdx}}, std::move(del));
}

NetCommand NetManager::BuyNdItem(int itIdx, int itNum, NetReceiveDel del) {
    return Send(NetProtocol::BuyNdItem, {{JsonKey::ItIdx, itIdx}, {JsonKey::ItNum, itNum}}, std::move(del));
}

// Sends the same two fields as `BuyNdItem`; the protocol alone makes it a sale rather than a
// purchase.
NetCommand NetManager::DumpSellItem(int itIdx, int itNum, NetReceiveDel del) {
    return Send(NetProtocol::DumpSellItem, {{JsonKey::ItIdx, itIdx}, {JsonKey::ItNum, itNum}}, std::move(del));
}

// An int under `GetFlg`, passed through with no check of its range.
NetCommand NetManager::LukRandItem(int getFlg, NetReceiveDel del) {
    return Send(NetProtocol::LukRandItem, {{JsonKey::GetFlg, getFlg}}, std::move(del));
}

} // namespace game
