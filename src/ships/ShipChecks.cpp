// The fleet's limits: the docks and storage slots, what they cost, and the rules that a ship's command must keep, each
// saying in a popup why it does not.
#include "ships/ShipManager.h"

#include "core/Define.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShipTableData.h"
#include "net/NetManager.h"
#include "town/market/MarketTexts.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

std::string ShipText(int idx) {
    return TextData::GetText(TextCategory::Ship, idx);
}

} // namespace

// Docks and storage slots.

int ShipManager::GetEmptyDockyardCnt() const {
    // Free docks are worked out on each call, not stored: 5 docks owned and 3 ships held give 2.
    // std::ssize keeps the subtraction signed, so more ships than docks gives a negative number
    // and does not wrap round.
    const std::int64_t docks = UserDataManager::Instance().GetUserGoods(GoodsType::PortOpenSlot)->Cnt;
    return static_cast<int>(docks - std::ssize(ShipDataDic));
}

// True means blocked, the opposite sense to CheckMakeShip and the other rules below, where true
// lets the command go on. The callback runs only if the popup offers a dock and the player says
// yes.
bool ShipManager::CheckEmptyDockyard(std::function<void()> action) {
    // More ships than docks, which the server should never allow, counts as no dock free.
    if (GetEmptyDockyardCnt() > 0)
        return false;
    OpenFullPopup(std::move(action));
    return true;
}

// Blocks only when no dock is free and the stored ships have also reached
// Define::ShipStorageSlotMax. That is the constant cap, not the number of slots the player has,
// which ShipStorageCnt gives.
bool ShipManager::CheckEmptyAll(std::function<void()> action) {
    if (GetEmptyDockyardCnt() > 0 || GetShipStorageHaveCnt() < Define::ShipStorageSlotMax)
        return false;
    OpenFullPopup(std::move(action));
    return true;
}

void ShipManager::OpenFullPopup(std::function<void()> action) const {
    auto& user = UserDataManager::Instance();
    const std::int64_t docks = user.GetUserGoods(GoodsType::PortOpenSlot)->Cnt;
    const int devLevel = static_cast<int>(user.GetUserGoods(GoodsType::DevLevel)->Cnt);
    // The limit is looked up by DevLevel. With 4 docks and a limit of 5 the popup asks and may run
    // the callback; with 5 docks it only tells, and the callback is dropped.
    const bool canBuy = docks < TableDataManager::Instance().GetPortOpenSlotMax(devLevel);
    const std::string message = TextData::AppendFormat(TextData::Formats[1], ShipText(61), ShipText(canBuy ? 98 : 99));
    if (!canBuy)
        return PopupNormal::Tell(message);
    PopupNormal::Ask(message, [action = std::move(action)](PopupResult result, const std::any&) {
        // The callback may be empty, and calling an empty std::function throws.
        if (result == PopupResult::Yes && action)
            action();
    });
}

void ShipManager::BuyShipPort(std::function<void()> action) {
    PopupData data;
    data.PopupResultDel = [action = std::move(action)](PopupResult result, const std::any& param) {
        if (result != PopupResult::Yes)
            return;
        // The popup hands back the chosen goods as an int inside std::any. The pointer form of
        // any_cast gives null for an empty value or another type, so such an answer buys nothing
        // instead of throwing.
        const auto* goods = std::any_cast<int>(&param);
        if (!goods)
            return;
        NetManager::Instance().BuyShipPort(*goods, [action](const Json& reply) {
            // The reply goes into the user data before the port is refreshed, and the callback
            // comes last, so both work from the state after the purchase.
            UserDataManager::Instance().RecvServerData(reply);
            Instance().RefreshPort();
            if (action)
                action();
        });
    };
    PopupManager::Instance().Open("PopupAddPortSlot", std::move(data));
}

int ShipManager::ShipStorageCnt() const {
    const std::int64_t owned = UserDataManager::Instance().GetUserGoods(GoodsType::ShipStorageCnt)->Cnt;
    // An owned count below Define::ShipStorageSlotMin is raised to it, so the minimum holds for a
    // player who has bought nothing.
    return static_cast<int>(std::max<std::int64_t>(owned, Define::ShipStorageSlotMin));
}

int ShipManager::GetShipStorageHaveCnt() const {
    // Entries with table index 0 are empty slots or ships that are gone, so the map's size alone
    // would count too many.
    return static_cast<int>(
        std::ranges::count_if(storageShipDataDic, [](const auto& entry) { return entry.second->TableIdx > 0; }));
}

int ShipManager::GetEmptyShipStorageCnt() const {
    // Can drop below 0 when more ships are stored than there are slots, so test it with <= 0 and
    // not == 0.
    return ShipStorageCnt() - GetShipStorageHaveCnt();
}

void ShipManager::BuyShipStorage(std::function<void()> action) {
    PopupData data;
    data.PopupResultDel = [action = std::move(action)](PopupResult result, const std::any&) {
        if (result != PopupResult::Yes)
            return;
        NetManager::Instance().UpgradeShipStorage([action](const Json& reply) {
            UserDataManager::Instance().RecvServerData(reply);
            Instance().RefreshPort();
            if (action)
                action();
        });
    };
    PopupManager::Instance().Open("PopupAddShipStorageSlot", std::move(data));
}

// The fleet's rules.

bool ShipManager::CheckMakeShip(const ShipPriceTableData& price, std::function<void()> buyDock) {
    // The rules run in order and stop at the first that fails, so the player sees one popup:
    // level, then a free dock, then no other ship being built.
    if (UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt < price.UnlockLevel) {
        PopupNormal::Tell(market_texts::Market(market_texts::LevelTooLowText));
        return false;
    }
    if (CheckEmptyDockyard(std::move(buyDock)))
        return false;
    if (GetBuildShipData()) {
        PopupNormal::Tell(ShipText(89));
        return false;
    }
    return true;
}

bool ShipManager::CheckSetStorage(const ShipData& ship) const {
    // Only an idle ship can be stored: one being built or away on a voyage has a timer, and stored
    // records carry none.
    if (ship.TimeKind != TimeKind::Wait) {
        PopupNormal::Tell(ShipText(115));
        return false;
    }
    if (GetShipItemCnt(ship.Idx) > 0) {
        PopupNormal::Tell(ShipText(116));
        return false;
    }
    if (GetEmptyShipStorageCnt() <= 0) {
        PopupNormal::Tell(ShipText(113));
        return false;
    }
    // Storing takes the ship from the docks just as selling does, so the rule about the last
    // docked ship applies here too.
    return CheckRemoveShip();
}

bool ShipManager::CheckRemoveShip() const {
    // One ship has to stay at the docks: with 2 either may go, with 1 the popup refuses.
    if (ShipDataDic.size() > 1)
        return true;
    PopupNormal::Tell(TextData::AppendFormat(TextData::Formats[17], ShipText(69), ShipText(70)));
    return false;
}

bool ShipManager::CheckTakeStorageShip() const {
    if (GetEmptyDockyardCnt() > 0)
        return true;
    PopupNormal::Tell(ShipText(114));
    return false;
}

void ShipManager::ShipRepair(const ShipDataPtr& ship, PopupData popupData) {
    // Only an exact match with the type's durability counts as undamaged. A ship without a table
    // row cannot be compared and goes on to the repair popup.
    if (ship->ShipTableData && ship->Durability == ship->ShipTableData->Durability)
        return PopupNormal::Tell(ShipText(30));
    PopupManager::Instance().Open("PopupShipRepair", std::move(popupData));
}

void ShipManager::AskToSellWithoutDock(const ItemData& ship, std::function<void()> sell) {
    // The text is built before the popup opens, so the answer's callback holds only the sell
    // action and no reference to the ship.
    const std::string message =
        Format("{0}\n({1})", Format(TextData::GetText(TextCategory::Trade, 56), ship.ItemName()),
               TextData::GetText(TextCategory::Trade, 58));
    PopupNormal::Ask(message, [sell = std::move(sell)](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes && sell)
            sell();
    });
}

} // namespace game
