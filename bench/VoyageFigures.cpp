#include "bench/Figures.h"
#include "bench/Run.h"
#include "engine/host/OutsideWait.h"
#include "server/frame/Call.h"
#include "server/town/Levels.h"
#include "ui/UIManager.h"
#include "voyage/trade/UITradeMap.h"

#include <stdexcept>

namespace bench {
namespace {

using namespace game;

constexpr int Fleet = 10;
/// A rank whose ports take the whole fleet.
constexpr int TownRank = 10;
constexpr int VoyageSeconds = 3 * 3600;
constexpr double SettleSeconds = 0.5;

/// Ten ships, each half way to a port of its own, with a hold of wheat.
void PutFleetToSea(server::Call& call) {
    server::Player& player = call.Player;
    // The rank rests on the stars that it takes, as in play: a rank set alone would leave its stars short of it.
    const std::int64_t stars = call.Tables["Dev_Levels"].Get(TownRank - 1).Int("NeedExp");
    server::EarnAtOnce(call, server::GoodsType::DevExp, stars - player.Goods[server::GoodsType::DevExp]);
    if (player.Goods[server::GoodsType::DevLevel] != TownRank)
        throw std::runtime_error("the town did not reach its rank");
    player.Goods.Set(server::GoodsType::PortOpenSlot, Fleet);
    for (int berth = 1; berth <= Fleet; ++berth) {
        server::Ship& ship = player.Ships.Put(berth);
        ship.TableIdx = 1;
        ship.Durability = call.Tables["Ships"].Get(1).Int("Durability");
        ship.Speed = 500;
        ship.MaxLoad = 20;
        ship.Kind = server::TimeKind::InProgress;
        ship.Start = call.Now.AddSeconds(-VoyageSeconds / 2.0);
        ship.Seconds = VoyageSeconds;
        ship.PortIdx = berth + 1;
        ship.QuotedPer = 100;
        player.Cargo.Put(berth).Hold[0] = {1101, 20};
    }
}

} // namespace

namespace task {

void FoundFleet(const std::string& folder) {
    FoundTown(folder, PutFleetToSea);
    Report("founded", Fleet);
}

void TradeMap(const std::string& folder) {
    Play play(folder, 1280, 720);
    play.UntilReady();
    play.EnterTown();
    play.For(SettleSeconds);
    // From the call to the end of the first frame that shows the chart, its ports, routes and ships.
    const double start = NowMs();
    UIManager::Instance().OpenUI<UITradeMap>(UIManager::Hash("path", "Trade"));
    play.NextFrame();
    Report("trade_map_open_ms", NowMs() - start);
    const auto& markers = UITradeMap::Instance()->ShipMarkers();
    if (std::ranges::count_if(markers, [](const auto& marker) { return marker->IsView(); }) != Fleet)
        throw std::runtime_error("the chart does not show the fleet at sea");
}

} // namespace task
} // namespace bench
