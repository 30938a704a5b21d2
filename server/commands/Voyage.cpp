// Voyages: the ports' quotes, sailing, the sale of the cargo at the end, and the craze-trade events.
#include "server/commands/Voyage.h"
#include "server/commands/Battle.h"
#include "server/frame/Commands.h"
#include "server/social/Rankings.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

using base::Json;

constexpr int HomePort = 1;
/// The port next to home.
constexpr int NearestPort = 2;
/// A quote moves by at most this much a day, and stays within the bounds.
constexpr int QuoteStep = 6;
constexpr int QuoteMin = 80;
constexpr int QuoteMax = 120;
/// Days of drift caught up at once; after a long absence the quote has wandered anyway.
constexpr int QuoteDaysMax = 30;
/// Where on its way a pirate battle may be set, in percent of the voyage.
constexpr int BattlePointMin = 20;
constexpr int BattlePointMax = 80;
/// The chance of a trade event at a voyage's end, in percent, and of it being a good one.
constexpr int TradeEventPer = 25;
constexpr int GoodEventPer = 60;
constexpr int CrazePortCount = 3;
constexpr double TradeAdShare = 0.15;
constexpr int ProductsPerKind = 1000;

NAMED_ENUM(ProductKind, None, Basic, Food, Grocery, Special);
NAMED_ENUM(TradeEventKind, None, Dia, Gold, Durability);

/// The day's quote of a port, drifted from the last one it had.
void DriftQuote(Call& call, PortStanding& port, const Row& row) {
    const base::DateTime today = call.Now.Date();
    if (port.QuoteDay >= today)
        return;
    if (row.Int("OpenDevLevel") < call.Tables.Const(ConstValueKind::TradeQuotedPortDevLevel)) {
        port.QuotedPer = 100;
    } else {
        const int days = port.QuoteDay == base::DateTime() ? 1 : std::min((today - port.QuoteDay).Days(), QuoteDaysMax);
        std::uniform_int_distribution step(-QuoteStep, QuoteStep);
        for (int day = 0; day < days; ++day)
            port.QuotedPer = std::clamp(port.QuotedPer + step(call.Random), QuoteMin, QuoteMax);
    }
    port.QuoteDay = today;
}

PortStanding& PortOf(Call& call, const Row& row) {
    PortStanding& port = call.Player.Ports.Put(row.Int("Idx"));
    DriftQuote(call, port, row);
    return port;
}

/// What one unit of a product sells for at a port, as the client shows it.
std::int64_t UnitValue(const Tables& tables, int itemIdx, const Row& port, double quotedPer) {
    const Row* product = tables["Items"].Find(itemIdx);
    if (!product)
        return 0;
    const int step = product->Int("ProductStep");
    const auto kind = static_cast<ProductKind>(itemIdx / ProductsPerKind);
    bool extra = step > 1;
    double rate = 0;
    double quote = 100;
    const auto stepRate = [&](std::string_view name) {
        return step >= 1 && step <= 3 ? port.Int(std::string(name) + std::to_string(step)) : 0;
    };
    switch (kind) {
    case ProductKind::Basic:
        rate = port.Int("BasicGoodsRate");
        break;
    case ProductKind::Food:
        rate = stepRate("FoodRate");
        quote = quotedPer;
        break;
    case ProductKind::Grocery:
        rate = stepRate("GroceryRate");
        quote = 200 - quotedPer;
        break;
    case ProductKind::Special:
        rate = port.Int("SpecialtiesRate");
        extra = true;
        break;
    default:
        break;
    }
    const int devLevel = port.Int("OpenDevLevel");
    const double profit =
        tables.Formula(extra ? CalculusKind::TradeExStoreGoodsProfit : CalculusKind::TradeStoreGoodsProfit,
                       {rate, double(port.Int("Distance"))});
    const int add = base::RoundToInt(tables.Formula(
        extra ? CalculusKind::TradeExStoreGoodsAddProfit : CalculusKind::TradeStoreGoodsAddProfit, {double(devLevel)}));
    if (devLevel < tables.Const(ConstValueKind::TradeQuotedPortDevLevel))
        quote = 100;
    if (port.Int("PreferredProductIdx") == itemIdx)
        quote += tables.Const(ConstValueKind::TradePreferredProductAddPer);
    return base::RoundToInt(tables.Formula(CalculusKind::TradeFinalProfit,
                                           {double(product->Int("Price")), profit, double(add), quote / 100}));
}

// The craze-trade events: one in every period of the constant's hours, at ports and of products that the period's
// number picks, so that every command of the period sees the same event.

std::int64_t PeriodOf(const Tables& tables, base::DateTime time) {
    const std::int64_t hours = std::max(1, tables.Const(ConstValueKind::CrazeTradeDurationHour));
    return time.Ms / (hours * 3'600'000);
}

base::DateTime PeriodEnd(const Tables& tables, std::int64_t period) {
    const std::int64_t hours = std::max(1, tables.Const(ConstValueKind::CrazeTradeDurationHour));
    return base::DateTime{(period + 1) * hours * 3'600'000};
}

/// The event's ports of this period, made when the player first meets it.
std::vector<const CrazePort*> CrazePorts(Call& call) {
    Player& player = call.Player;
    const std::int64_t period = PeriodOf(call.Tables, call.Now);
    const bool current =
        std::ranges::any_of(player.CrazePorts.All(), [&](const CrazePort& p) { return p.Period == period; });
    if (!current) {
        std::vector<int> old;
        for (const CrazePort& port : player.CrazePorts.All())
            old.push_back(port.Idx);
        for (const int idx : old)
            player.CrazePorts.Remove(idx);
        std::mt19937 pick(static_cast<std::uint32_t>(period));
        std::vector<int> ports;
        for (const Row& row : call.Tables["Ports"].Rows) {
            if (row.Int("Idx") != HomePort && row.Int("Idx") != NearestPort)
                ports.push_back(row.Int("Idx"));
        }
        std::vector<const Row*> products;
        for (const Row& row : call.Tables["Items"].Rows) {
            const auto kind = static_cast<ProductKind>(row.Int("Idx") / ProductsPerKind);
            if (kind == ProductKind::Food || kind == ProductKind::Grocery)
                products.push_back(&row);
        }
        std::ranges::shuffle(ports, pick);
        // The nearest port is in every event, so that a new player meets one; the others are drawn from the rest.
        ports.insert(ports.begin(), NearestPort);
        for (int i = 0; i < std::min<int>(CrazePortCount, ports.size()) && !products.empty(); ++i) {
            const Row& product = *products.at(std::uniform_int_distribution<std::size_t>(0, products.size() - 1)(pick));
            const int step = product.Int("ProductStep");
            const auto kind = step <= 1   ? ConstValueKind::CrazeTradeLowGradeCntMax
                              : step == 2 ? ConstValueKind::CrazeTradeHighGradeCntMax1
                                          : ConstValueKind::CrazeTradeHighGradeCntMax2;
            const int wanted = call.Tables.Const(kind);
            CrazePort& port = player.CrazePorts.Put(ports[i]);
            port = CrazePort{.Idx = port.Idx, .ItemIdx = product.Int("Idx"), .Wanted = wanted, .Period = period};
        }
    }
    std::vector<const CrazePort*> list;
    for (const CrazePort& port : player.CrazePorts.All())
        list.push_back(&port);
    return list;
}

/// A ship worn below half its durability sails at half its speed, as the trade menu reckons its voyage.
int SailingSpeed(const Tables& tables, const Ship& ship) {
    const int full = tables["Ships"].Get(ship.TableIdx).Int("Durability");
    return ship.Durability * 2 < full ? ship.Speed / 2 : ship.Speed;
}

void ShipTrade(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    const int portIdx = call.Params["PtIdx"].Int();
    const int safe = call.Params["SafeSail"].Int(0, 1);
    Ship& ship = player.Ships.Edit(idx);
    Require(ship.Kind == TimeKind::Wait, Code::Busy, "ship");
    Require(portIdx != HomePort, Code::BadRequest, "PtIdx");
    const Row& row = call.Tables["Ports"].Get(portIdx);
    Require(player.Goods[GoodsType::DevLevel] >= row.Int("OpenDevLevel"), Code::Locked, "port");
    Require(ship.Durability > 0, Code::NotAllowed, "durability");
    const ShipCargo* cargo = player.Cargo.Find(idx);
    Require(cargo && cargo->Total() > 0, Code::NotAllowed, "cargo");
    if (safe)
        player.Pay(GoodsType::Dia, row.Int("OpenDevLevel"));

    const PortStanding& port = PortOf(call, row);
    ship.Kind = TimeKind::InProgress;
    ship.Start = call.Now;
    ship.Seconds = base::RoundToInt(call.Tables.Formula(
        CalculusKind::TradeTimeSec, {double(row.Int("Distance")), double(SailingSpeed(call.Tables, ship))}));
    ship.PortIdx = portIdx;
    ship.QuotedPer = port.QuotedPer;
    ship.PortItems = static_cast<int>(std::min<std::int64_t>(cargo->Total(), INT32_MAX));
    ship.SafeSail = safe;
    ship.BattleResult = BattleResult::BeforeBattle;
    ship.BattlePer = 0;
    if (!safe && std::uniform_int_distribution(1, 100)(call.Random) <= row.Int("BattlePer"))
        ship.BattlePer = std::uniform_int_distribution(BattlePointMin, BattlePointMax)(call.Random);

    // A ship that carries what the port's craze wants takes an offer for as much as it has and is still wanted.
    if (player.CrazeOffers.Find(idx))
        player.CrazeOffers.Remove(idx);
    for (const CrazePort* craze : CrazePorts(call)) {
        if (craze->Idx != portIdx)
            continue;
        const auto slot = std::ranges::find(cargo->Hold, craze->ItemIdx, &ShipCargo::Slot::ItemIdx);
        const std::int64_t count = slot == cargo->Hold.end() ? 0 : std::min(slot->Count, craze->Wanted - craze->Sold);
        if (count > 0)
            player.CrazeOffers.Put(idx) =
                CrazeOffer{.Idx = idx, .PortIdx = portIdx, .ItemIdx = craze->ItemIdx, .Count = count};
    }
}

/// Good luck or bad at the end of a voyage, if any. Returns the event's index and its result.
std::pair<int, std::int64_t> TradeEvent(Call& call, Ship& ship, std::int64_t proceeds) {
    if (std::uniform_int_distribution(1, 100)(call.Random) > TradeEventPer)
        return {0, 0};
    const bool good = std::uniform_int_distribution(1, 100)(call.Random) <= GoodEventPer;
    std::vector<const Row*> events;
    for (const Row& row : call.Tables["Trade_Events"].Rows) {
        if (row.Int("Idx") / 100 == (good ? 1 : 2))
            events.push_back(&row);
    }
    if (events.empty())
        return {0, 0};
    const Row& event = *events.at(std::uniform_int_distribution<std::size_t>(0, events.size() - 1)(call.Random));
    const std::int64_t result =
        std::llround(Tables::Evaluate(event.Text("Calculus"), {double(proceeds), double(event.Int("Value"))}));
    switch (event.As<TradeEventKind>("TradeEventKind")) {
    case TradeEventKind::Dia:
        call.Player.Goods.Add(GoodsType::Dia, std::max<std::int64_t>(result, 0));
        break;
    case TradeEventKind::Gold:
        // Bad luck takes gold, never more than there is.
        if (result >= 0)
            call.Player.Goods.Add(GoodsType::Gold, result);
        else
            call.Player.Pay(GoodsType::Gold, std::min(-result, call.Player.Goods[GoodsType::Gold]));
        break;
    case TradeEventKind::Durability: {
        const int full = call.Tables["Ships"].Get(ship.TableIdx).Int("Durability");
        ship.Durability = static_cast<int>(std::clamp<std::int64_t>(ship.Durability + result, 0, full));
        break;
    }
    default:
        break;
    }
    return {event.Int("Idx"), result};
}

void ShipCrazeTrade(Call& call) {
    call.Reply.Set("craze_trade", CrazeTrade(call));
}

void ShipTradeRk(Call& call) {
    const int first = call.Params["StartRk"].Int();
    const int last = call.Params["EndRk"].Int();
    const bool weekly = call.Params["WkRkFlg"].Flag();
    call.Reply.Set("trade_rank", TradeRanking(call, weekly, first, last));
}

} // namespace

void CatchUpPorts(Call& call) {
    for (const Row& row : call.Tables["Ports"].Rows)
        PortOf(call, row);
}

Json CrazeTrade(Call& call) {
    Json items = Json::List();
    for (const CrazePort* port : CrazePorts(call))
        items.Append(Json::List({port->Idx, port->ItemIdx, port->Sold, port->Wanted}));
    constexpr int InProgress = 0;
    return Json::Map({{"state", InProgress},
                      {"etime", TimeText(PeriodEnd(call.Tables, PeriodOf(call.Tables, call.Now)))},
                      {"items", std::move(items)}});
}

void CollectVoyage(Call& call, Ship& ship) {
    Player& player = call.Player;
    Require(ship.End() <= call.Now, Code::NotFinished);
    Require(ship.BattlePer <= 0 || ship.BattleResult == BattleResult::Win ||
                ship.BattleResult == BattleResult::Escape || ship.BattleResult == BattleResult::Lose,
            Code::NotFinished, "battle");
    const Row& row = call.Tables["Ports"].Get(ship.PortIdx);

    // The craze part counts twice, for as much as the event still wants.
    std::int64_t crazeCount = 0;
    int crazeItem = 0;
    if (const CrazeOffer* offer = player.CrazeOffers.Find(ship.Idx)) {
        for (const CrazePort* craze : CrazePorts(call)) {
            if (craze->Idx == offer->PortIdx && craze->ItemIdx == offer->ItemIdx) {
                crazeItem = offer->ItemIdx;
                crazeCount = std::clamp<std::int64_t>(craze->Wanted - craze->Sold, 0, offer->Count);
            }
        }
        player.CrazeOffers.Put(ship.Idx) = CrazeOffer{.Idx = ship.Idx};
    }
    std::int64_t proceeds = 0;
    if (ShipCargo* cargo = player.Cargo.Find(ship.Idx) ? &player.Cargo.Edit(ship.Idx) : nullptr) {
        for (ShipCargo::Slot& slot : cargo->Hold) {
            if (slot.ItemIdx == 0)
                continue;
            const std::int64_t unit = UnitValue(call.Tables, slot.ItemIdx, row, ship.QuotedPer);
            const std::int64_t craze = slot.ItemIdx == crazeItem ? std::min(crazeCount, slot.Count) : 0;
            proceeds += unit * 2 * craze + unit * (slot.Count - craze);
            if (craze > 0)
                player.CrazePorts.Edit(ship.PortIdx).Sold += craze;
            slot = {};
        }
    }
    player.Goods.Add(GoodsType::Gold, proceeds);
    AddProceeds(call, proceeds);
    player.LastVoyage.Edit().TradeGold = proceeds;
    call.Reply.Set("TradeGold", proceeds);

    PortStanding& port = PortOf(call, row);
    ++port.Point;
    const std::string today = call.Now.ToString("yyyyMMdd");
    if (port.SpecialDay != today)
        port.SpecialCount = 0;
    port.SpecialDay = today;
    // Each point at the port lets the ships bring one unit of its specialty home a day.
    const int specialty = row.Int("SpecialtiesIdx");
    const int brought = std::clamp(port.Point - port.SpecialCount, 0, ship.MaxLoad);
    if (specialty != 0 && brought > 0) {
        port.SpecialCount += brought;
        player.Cargo.Put(ship.Idx).Hold[0] = ShipCargo::Slot{.ItemIdx = specialty, .Count = brought};
    }

    const double wear = call.Tables.Formula(CalculusKind::ShipTradeReduceDurability, {double(row.Int("Distance"))});
    ship.Durability = std::max(0, ship.Durability - base::RoundToInt(wear));
    if (const auto [event, result] = TradeEvent(call, ship, proceeds); event != 0) {
        call.Reply.Set("TrdEvtIdx", event);
        call.Reply.Set("TrdEvResult", result);
    }
    ship.Kind = TimeKind::Wait;
    DeliverBattleRewards(call, ship.Idx);
    call.Reply.Set("craze_trade", CrazeTrade(call));
}

std::int64_t TradeAdGold(const Player& player) {
    const LastVoyage* last = player.LastVoyage.Find();
    return last ? static_cast<std::int64_t>(std::floor(TradeAdShare * static_cast<double>(last->TradeGold))) : 0;
}

Commands VoyageCommands() {
    return {
        {"Ship/ShipTrade", ShipTrade},
        {"Ship/ShipCrazeTrade", ShipCrazeTrade},
        {"Ship/ShipTradeRk", ShipTradeRk},
    };
}

} // namespace server
