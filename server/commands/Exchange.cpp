// The players' exchanges: products listed from the warehouse, and bought from another player's exchange.
#include "server/commands/Exchange.h"

#include "server/commands/Rewards.h"
#include "server/frame/Commands.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"
#include "server/town/Layout.h"
#include "server/town/Town.h"

#include <algorithm>
#include <array>
#include <set>

namespace server {
namespace {

using base::Json;

/// The prices that a listing may ask, in percent of the product's gold price.
constexpr std::array ListingPercents{50, 100, 200, 300, 500};
/// How many kinds a neighbour offers, and at what prices.
constexpr std::size_t NeighbourKinds = 3;
constexpr std::array NeighbourPercents{100, 200, 100};

int DayNumber(base::DateTime day) {
    return (day.Year() * 100 + day.Month()) * 100 + day.Day();
}

std::int64_t Listed(const Player& player) {
    std::int64_t listed = 0;
    for (const Listing& listing : player.Listings.All())
        listed += listing.Cnt;
    return listed;
}

/// The units that the exchange's level lets the player list in all.
int ExchangeValue(const Call& call, const Player& player) {
    const Placed* exchange = player.EtcBuilds.Find(EtcBuildingType::Exchange);
    return exchange ? RowOf(call.Tables, *exchange).Int("ExchangeValue") : 0;
}

std::int64_t UnitPrice(const Call& call, const Listing& listing) {
    return call.Tables["Items"].Get(listing.ItemIdx).Int("Price") * std::int64_t{listing.SellPricePer} / 100;
}

Json ListingsOf(const Player& player) {
    Json list = Json::List();
    for (const Listing& listing : player.Listings.All())
        list.Append(Json::Map({{"ExchNum", listing.Idx},
                               {"ItIdx", listing.ItemIdx},
                               {"ItNum", listing.Cnt},
                               {"SellPricePer", listing.SellPricePer}}));
    return list;
}

/// "user_exchanges": the caller's counts, and the listings of the caller's exchange or of the one visited.
void SendExchange(Call& call, const Player* host = nullptr) {
    Json section = Json::Map({{"MaxExchCnt", call.Tables.Const(ConstValueKind::ExchangeProductCntMax)},
                              {"BuyCnt", call.Player.ExchangeCounts[ExchangeCount::Bought]}});
    section.Set(host ? "other_exchange_items" : "exchange_items", ListingsOf(host ? *host : call.Player));
    call.Reply.Set("user_exchanges", std::move(section));
}

/// A neighbour's exchange offers, once a day, some of what the neighbour's workshops make.
void StockNeighbour(const Call& call, Player& neighbour) {
    Call asNeighbour{static_cast<const PublicCall&>(call), neighbour};
    OpenExchange(asNeighbour);
    const int today = DayNumber(call.Now);
    if (neighbour.ExchangeCounts[ExchangeCount::StockedDay] == today)
        return;
    neighbour.ExchangeCounts.Set(ExchangeCount::StockedDay, today);
    std::vector<int> old;
    for (const Listing& listing : neighbour.Listings.All())
        old.push_back(listing.Idx);
    for (const int idx : old)
        neighbour.Listings.Remove(idx);

    std::set<int> products;
    for (const Placed& building : neighbour.Builds.All()) {
        if (products.size() < NeighbourKinds)
            products.insert(RowOf(call.Tables, building).Int("ProductIdx"));
    }
    const int most = call.Tables.Const(ConstValueKind::ExchangeProductCntMax);
    const std::int64_t each =
        ExchangeValue(call, neighbour) / static_cast<int>(std::max<std::size_t>(products.size(), 1));
    std::size_t n = 0;
    for (const int product : products) {
        if (!call.Tables["Items"].Find(product) || each <= 0)
            continue;
        Listing& listing = neighbour.Listings.Add(most);
        listing.ItemIdx = product;
        listing.Cnt = each;
        listing.SellPricePer = NeighbourPercents.at(n++ % NeighbourPercents.size());
    }
}

/// The player whose exchange "FindUserID" names: another one than the caller, who has an exchange.
Player& HostOf(Call& call) {
    const int userId = call.Params["FindUserID"].Int(1);
    Require(userId != call.Player.Id, Code::NotAllowed, "FindUserID");
    Require(call.Store.Accounts.Exists(userId), Code::NotFound, "FindUserID");
    Player& host = call.Store.Open(userId);
    if (IsResident(userId))
        StockNeighbour(call, host);
    Require(host.EtcBuilds.Find(EtcBuildingType::Exchange), Code::NotFound, "exchange");
    return host;
}

/// The listing that "ExchItem" names by its number and its product, which must agree.
struct Named {
    int Idx;
    int ItemIdx;
    int Count;
};

Named NamedListing(const Call& call, std::size_t parts) {
    const std::vector<Param> item = call.Params["ExchItem"].List(parts, parts);
    return {item[0].Int(1), item[1].Int(1), parts > 2 ? item[2].Int(1) : 0};
}

const Listing& FindListing(const Player& owner, const Named& named) {
    const Listing& listing = owner.Listings.Get(named.Idx);
    Require(listing.ItemIdx == named.ItemIdx, Code::NotFound, "ExchItem");
    return listing;
}

void GetExchangeInfos(Call& call) {
    CatchUpDay(call);
    if (call.Params["FindUserID"].Int(0) == 0)
        return SendExchange(call);
    SendExchange(call, &HostOf(call));
}

void SetExchangeItem(Call& call) {
    Player& player = call.Player;
    const int itemIdx = call.Params["ItIdx"].Int(1);
    const int count = call.Params["ItNum"].Int(1);
    const double percent = call.Params["SellPricePer"].Real(0, ListingPercents.back());
    Require(std::ranges::find(ListingPercents, percent) != ListingPercents.end(), Code::BadRequest, "SellPricePer");
    call.Tables["Items"].Get(itemIdx);
    Require(player.EtcBuilds.Find(EtcBuildingType::Exchange), Code::NotFound, "exchange");

    const int most = call.Tables.Const(ConstValueKind::ExchangeProductCntMax);
    Require(std::ssize(player.Listings.All()) < most, Code::LimitReached, "listings");
    Require(
        std::ranges::none_of(player.Listings.All(), [&](const Listing& listing) { return listing.ItemIdx == itemIdx; }),
        Code::NotAllowed, "listed");
    Require(Listed(player) + count <= ExchangeValue(call, player), Code::LimitReached, "units");
    player.Products.Take(itemIdx, count, Code::NotEnoughProducts);

    Listing& listing = player.Listings.Add(most);
    listing.ItemIdx = itemIdx;
    listing.Cnt = count;
    listing.SellPricePer = static_cast<int>(percent);
    SendExchange(call);
}

/// Takes a listing back. What is left of it returns to the warehouse, even a full one: nothing is lost.
void DelExchangeItem(Call& call) {
    Player& player = call.Player;
    const Listing listing = FindListing(player, NamedListing(call, 2));
    player.Products.Add(listing.ItemIdx, listing.Cnt);
    player.Listings.Remove(listing.Idx);
    SendExchange(call);
}

/// Buys from the exchange of the town visited. The goods and the gold change hands in one step.
void BuyExchangeItem(Call& call) {
    CatchUpDay(call);
    Player& buyer = call.Player;
    Player& host = HostOf(call);
    const Named named = NamedListing(call, 3);
    const int most = call.Tables.Const(ConstValueKind::ExchangeBuyCntMax);
    Require(buyer.ExchangeCounts[ExchangeCount::Bought] < most, Code::LimitReached, "purchases");
    const Listing& listing = FindListing(host, named);
    Require(named.Count <= listing.Cnt, Code::NotEnoughProducts, "ExchItem");

    const std::int64_t price = UnitPrice(call, listing) * named.Count;
    buyer.Pay(GoodsType::Gold, price);
    buyer.Products.Add(listing.ItemIdx, named.Count);
    const Row& warehouse = RowOf(call.Tables, buyer.EtcBuilds.Get(EtcBuildingType::Storage));
    Require(buyer.Products.Total() <= warehouse.Int("StorageValue"), Code::WarehouseFull);
    host.Goods.Add(GoodsType::Gold, price);
    if (listing.Cnt == named.Count)
        host.Listings.Remove(listing.Idx);
    else
        host.Listings.Edit(listing.Idx).Cnt -= named.Count;
    buyer.ExchangeCounts.Set(ExchangeCount::Bought, buyer.ExchangeCounts[ExchangeCount::Bought] + 1);
    SendExchange(call, &host);
}

} // namespace

void StockNeighbours(const Call& call) {
    for (const int userId : Residents())
        StockNeighbour(call, call.Store.Open(userId));
}

Commands ExchangeCommands() {
    return {
        {"Social/GetExchangeInfos", GetExchangeInfos},
        {"Social/BuyExchangeItem", BuyExchangeItem},
        {"Social/SetExchangeItem", SetExchangeItem},
        {"Social/DelExchangeItem", DelExchangeItem},
    };
}

} // namespace server
