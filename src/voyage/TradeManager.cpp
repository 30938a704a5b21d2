/*
 * Keeps port standings, the craze event and the ships' offers in maps keyed by index, and computes
 * trade prices, travel times and ship positions from them and the tables. RecvServerData fills the
 * maps from the sections a reply contains. Prices run from GetTradeProceed through GetTradeGold
 * into the calculus formulas. Positions take two steps: GetTradeTimeRange turns a ship's times
 * into a distance, and GetTradeShipPosition turns a distance into a point on the route from the
 * home port.
 */
#include "voyage/TradeManager.h"

#include "core/CalculusManager.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/SeaRoute.h"
#include "core/TimeManager.h"
#include "data/player/UserRecords.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/PortTableData.h"
#include "shell/ThirdPartyManager.h"
#include "ships/ShipData.h"
#include "voyage/CrazeTradeData.h"
#include "voyage/PortData.h"

#include <charconv>

namespace game {
namespace {

// A key that does not begin with a number leaves the value at 0, and trailing characters are
// ignored: "12" and "12x" both give 12.
int KeyIndex(const std::string& key) {
    int value = 0;
    std::from_chars(key.data(), key.data() + key.size(), value);
    return value;
}

} // namespace

void TradeManager::RecvServerData(const Json& reply) {
    if (const Json* ports = reply.Find(JsonKey::user_ports))
        RecvPorts(*ports);
    if (const Json* craze = reply.Find(JsonKey::craze_trade))
        RecvCrazeTrade(*craze);
    if (const Json* offers = reply.Find(JsonKey::user_craze_trades))
        RecvUserCrazeTrades(*offers);
}

void TradeManager::RecvPorts(const Json& section) {
    if (!section.IsMap())
        return;
    for (const auto& [key, record] : section.Members()) {
        // A known port is updated in place, so pointers handed out by GetPortData see the new
        // values. The key only picks the slot; the port's own Idx is read from the record.
        auto& port = portDataDic[KeyIndex(key)];
        if (!port)
            port = std::make_shared<PortData>();
        port->RecvServerData(record);
    }
}

void TradeManager::RecvCrazeTrade(const Json& section) {
    CrazeTradeState = JsonDecode::To<game::CrazeTradeState>(JsonKey::state, section);
    CrazeTradeEndTime = JsonDecode::ToTime(JsonKey::etime, section);
    // The section replaces the whole event: ports it no longer lists disappear, and a section
    // without a list leaves the event empty.
    CrazeTradeDataDic.clear();
    if (const Json* items = section.Find(JsonKey::items); items && items->IsList()) {
        for (const Json& item : items->Items()) {
            auto craze = std::make_shared<CrazeTradeData>(item);
            // PortIdx is read for the key before the assignment empties the pointer. If two
            // entries name the same port, the later one wins.
            CrazeTradeDataDic[craze->PortIdx] = std::move(craze);
        }
    }
}

void TradeManager::RecvUserCrazeTrades(const Json& section) {
    if (!section.IsMap())
        return;
    // Offers of ships the section does not name stay. A named ship gets a new object, so a pointer
    // fetched earlier still shows the old offer.
    for (const auto& [key, record] : section.Members())
        UserCrazeTradeDataDic[KeyIndex(key)] = std::make_shared<UserCrazeTradeData>(record);
}

void TradeManager::Release() {
    portDataDic.clear();
    totalPortPoint = 0;
    CrazeTradeState = CrazeTradeState::End;
    CrazeTradeEndTime = DateTime::MinValue();
    CrazeTradeDataDic.clear();
    UserCrazeTradeDataDic.clear();
}

std::shared_ptr<PortData> TradeManager::GetPortData(int portIdx) {
    // Asking for an unknown port adds it to the map, which is why this method is not const. A
    // later server record then fills this same object.
    auto& port = portDataDic[portIdx];
    if (!port)
        port = std::make_shared<PortData>(portIdx);
    return port;
}

std::shared_ptr<CrazeTradeData> TradeManager::GetCrazeTradeData(int portIdx) const {
    const auto found = CrazeTradeDataDic.find(portIdx);
    return found == CrazeTradeDataDic.end() ? nullptr : found->second;
}

std::shared_ptr<UserCrazeTradeData> TradeManager::GetUserCrazeTradeData(int shipIdx) const {
    const auto found = UserCrazeTradeDataDic.find(shipIdx);
    return found == UserCrazeTradeDataDic.end() ? nullptr : found->second;
}

int TradeManager::GetPossibleCrazeTradeCount(std::int64_t devLevel) const {
    const auto& tables = TableDataManager::Instance();
    int count = 0;
    for (const auto& [portIdx, craze] : CrazeTradeDataDic) {
        const auto port = tables.GetPortTableData(portIdx);
        // An event port without a table row is not counted; a level equal to the opening level is
        // enough.
        if (port && std::int64_t{port->OpenDevLevel} <= devLevel)
            ++count;
    }
    return count;
}

TimeSpan TradeManager::GetTradeTimeSpan(int portIdx, int shipSpeed) const {
    const auto port = TableDataManager::Instance().GetPortTableData(portIdx);
    // An unknown port counts as distance 0, and the formula is still evaluated with it.
    const int distance = port ? port->Distance : 0;
    return TimeSpan::FromSeconds(
        CalculusManager::Instance().GetCalculusValue(CalculusKind::TradeTimeSec, distance, shipSpeed));
}

// The product's type and step choose a rate, a quote and one of two formula pairs. The pair yields
// a profit and an addition, which the final formula combines with the base price and the quote. An
// unknown product or port is worth 0.
int TradeManager::GetTradeGold(const ItemData& item, int portIdx, float quotedPer) const {
    const auto& tables = TableDataManager::Instance();
    const auto& calculus = CalculusManager::Instance();
    const auto product = tables.GetItemTableData(item.ProductType(), item.Idx);
    const auto port = tables.GetPortTableData(portIdx);
    if (!product || !port)
        return 0;
    bool extra = product->ProductStep > 1;
    float rate = 0;
    float quote = 100;
    // Food and groceries have a rate per step; a step outside the table has none.
    const auto stepRate = [&](const std::array<int, 3>& rates) {
        // Steps count from 1 and the array from 0: step 2 reads rates[1], while steps 0 and 4 give
        // a rate of 0.
        const int step = product->ProductStep - 1;
        return step >= 0 && step < static_cast<int>(rates.size()) ? static_cast<float>(rates[step]) : 0.f;
    };
    switch (product->ProductType) {
    case ProductType::Basic:
        rate = static_cast<float>(port->BasicGoodsRate);
        break;
    case ProductType::Food:
        rate = stepRate(port->FoodRateList);
        quote = quotedPer;
        break;
    case ProductType::Grocery:
        rate = stepRate(port->GroceryRateList);
        // Groceries mirror food around 100: a quote of 120 sells food at 120 percent and groceries
        // at 80.
        quote = 200 - quotedPer;
        break;
    case ProductType::Special:
        rate = static_cast<float>(port->SpecialtiesRate);
        // Specialties use the extra formulas whatever their step; other products need a step above
        // 1.
        extra = true;
        break;
    default:
        break;
    }
    const auto profitKind = extra ? CalculusKind::TradeExStoreGoodsProfit : CalculusKind::TradeStoreGoodsProfit;
    const auto addKind = extra ? CalculusKind::TradeExStoreGoodsAddProfit : CalculusKind::TradeStoreGoodsAddProfit;
    const auto profit = calculus.GetCalculusValue<float>(profitKind, rate, port->Distance);
    const int add = calculus.GetCalculusValue(addKind, port->OpenDevLevel);
    // This has to follow the switch, because it overrides the quote chosen there while the port's
    // opening level is below the limit.
    if (port->OpenDevLevel < tables.GetConstValue(ConstValueKind::TradeQuotedPortDevLevel))
        quote = 100;
    // Added after the reset above, so a preferred product earns its bonus even at a port without
    // quotes. With a bonus of 10, a quote of 120 becomes 130 and enters the formula as 1.3.
    if (port->PreferredProductIdx == product->Idx)
        quote += static_cast<float>(tables.GetConstValue(ConstValueKind::TradePreferredProductAddPer));
    const int value = calculus.GetCalculusValue(CalculusKind::TradeFinalProfit,
                                                static_cast<float>(product->BuyItem.Cnt), profit, add, quote / 100);
    // The finished whole price is doubled, not an input of the formula: 57 becomes 114.
    return item.IsCrazeItem ? value << 1 : value;
}

std::int64_t TradeManager::GetTradeProceed(const std::vector<std::shared_ptr<ItemData>>& items, int portIdx,
                                           float quotedPer) const {
    std::int64_t total = 0;
    // The price is widened before the multiplication, so a large count cannot overflow a 32-bit
    // product.
    for (const auto& item : items)
        total += std::int64_t{GetTradeGold(*item, portIdx, quotedPer)} * item->Cnt;
    return total;
}

Vec2 TradeManager::HomePoint() const {
    // Routes start at port 1, with the table's Y negated; without that row they start at the
    // origin.
    const auto home = TableDataManager::Instance().GetPortTableData(1);
    return home ? Vec2(static_cast<float>(home->PosX), -static_cast<float>(home->PosY)) : Vec2(0);
}

float TradeManager::GetTradeMoveValue(int portIdx) const {
    return SeaRoute(HomePoint(), portIdx).Length();
}

float TradeManager::GetTradeTimeRange(const ShipData& ship) const {
    const float move = GetTradeMoveValue(ship.TradePortIdx);
    // A ship with a battle is placed by its battle percentage and not by the clock: 25 on a length
    // of 800 gives 200.
    if (ship.CheckBattle())
        return ship.BattleTimePer * move / 100;
    const double total = (ship.KindEndTime - ship.KindStartTime).TotalSeconds();
    // A voyage without length has arrived.
    if (total <= 0)
        return move;
    // Progress is linear in time: 300 of 600 seconds on a length of 800 gives 400. The value is
    // not capped here, so after the end time it exceeds the length.
    const double elapsed = (TimeManager::Now() - ship.KindStartTime).TotalSeconds();
    return static_cast<float>(move / total * elapsed);
}

Vec2 TradeManager::GetTradeShipPosition(int portIdx, float range, bool isCome) const {
    return SeaRoute(HomePoint(), portIdx).PositionAt(range, isCome);
}

void TradeManager::check_SendFirebaseEvent() {
    // The sum is rebuilt on each call, as the ports' points may have changed. A milestone needs an
    // exact match: 5 sends Trade_5, while 4 and 6 send nothing. What was sent is not remembered,
    // so calling again with the same total sends again.
    totalPortPoint = 0;
    for (const auto& [idx, port] : portDataDic)
        totalPortPoint += port->Point;
    static const std::map<int, FirebaseEventType> milestones = {
        {1, FirebaseEventType::Trade_1}, {2, FirebaseEventType::Trade_2},   {3, FirebaseEventType::Trade_3},
        {5, FirebaseEventType::Trade_5}, {10, FirebaseEventType::Trade_10}, {20, FirebaseEventType::Trade_20}};
    if (const auto found = milestones.find(totalPortPoint); found != milestones.end())
        ThirdPartyManager::Instance().send_FirebaseEventLog(found->second);
}

} // namespace game
