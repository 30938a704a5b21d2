/*
 * Runs the production of buildings and decorations. A building goes from StartRun, which takes the
 * inputs and sets the timer, to Harvest, which gives the product and leaves it idle; a decoration
 * starts its next run as soon as its stars are gathered. In between, FinishAtOnce moves the end of
 * the run into the past and DoubleRun marks the run for twice the product. Timer, Method and
 * ResultCnt of the placed record carry the state from one command to the next.
 */
#include "server/town/Production.h"

#include "base/Numbers.h"
#include "server/town/Decorations.h"
#include "server/town/Layout.h"
#include "server/town/Levels.h"
#include "server/town/Timers.h"

#include <algorithm>

namespace server {
namespace {

// The bits of `Placed::Method`.
constexpr int Doubled = 1;
constexpr int LuckySpin = 2;

/// Before this level the tutorial leads the player, and a ticket would be in its way.
constexpr int FirstLevelWithTickets = 5;

void UseInput(Call& call, int product, std::int64_t count, bool mayBuy) {
    if (product == 0)
        return;
    const Row& item = call.Tables["Items"].Get(product);
    const bool isBought = mayBuy && item.Int("NeedBuildTreeIdx") != 0;
    // Needing 5 with 3 in stock, at a price of 20, takes the 3 and pays 40 gold for the rest.
    // Where buying is not open, the whole count is asked of the stock and a shortage refuses the
    // command.
    const std::int64_t fromStock = isBought ? std::min(count, call.Player.Products[product]) : count;
    call.Player.Products.Take(product, fromStock, Code::NotEnoughProducts);
    call.Player.Pay(GoodsType::Gold, (count - fromStock) * item.Int("Price"));
}

bool DrawsTicket(Call& call) {
    const int percent = call.Tables.Const(ConstValueKind::LuckySpinPerOnProductionComplete);
    return call.Player.Goods[GoodsType::UserLevel] >= FirstLevelWithTickets &&
           std::uniform_int_distribution(1, 100)(call.Random) <= percent;
}

void StartRun(Call& call, Placed& building, bool hasSkill) {
    Require(building.Type == ItemType::Builds, Code::NotAllowed);
    // A finished run that has not been harvested still counts as running, so its product cannot be
    // overwritten by a new start.
    Require(!IsRunning(building), Code::Busy);
    // After a reset of the tree, the skill still runs a building for as long as the stock feeds it.
    const bool isRaised = call.Player.BuildTree[building.TableIdx] > 0;
    Require(isRaised || hasSkill, Code::Locked);

    const Row& row = RowOf(call.Tables, building);
    // A building run by the skill alone may not buy what is missing, so both inputs must be in
    // stock.
    UseInput(call, row.Int("NeedIdx1"), row.Int("NeedCnt1"), isRaised);
    UseInput(call, row.Int("NeedIdx2"), row.Int("NeedCnt2"), isRaised);
    SpendStars(call, row.Int("NeedDevPoint"));
    RunFrom(call, building, call.Now);
    // Drawn now, because the client shows the ticket at the harvest without waiting for the reply.
    building.Method = DrawsTicket(call) ? LuckySpin : 0;
}

void CheckFinished(const Call& call, const Placed& placed) {
    // The timer stays InProgress after its end has passed, so both conditions are needed to tell a
    // finished run from an idle building.
    Require(IsRunning(placed) && placed.Timer.End <= call.Now, Code::NotFinished);
}

void Harvest(Call& call, Placed& building) {
    CheckFinished(call, building);
    Player& player = call.Player;
    const Row& row = RowOf(call.Tables, building);
    const Row& warehouse = RowOf(call.Tables, player.EtcBuilds.Get(EtcBuildingType::Storage));
    player.Products.Add(row.Int("ProductIdx"), row.Int("ProductCnt") * (building.Method & Doubled ? 2 : 1));
    // Measured after the product is added, so a harvest may fill the warehouse exactly but not
    // exceed it.
    Require(player.Products.Total() <= warehouse.Int("StorageValue"), Code::WarehouseFull);
    Earn(call, GoodsType::UserExp, row.Int("ProductExp"));

    // Tickets outlast the run: they add up here until SpinWheel uses them, while Method is cleared
    // for the next run.
    building.ResultCnt += building.Method & LuckySpin ? 1 : 0;
    building.Method = 0;
    building.Timer = {};
}

void GatherStars(Call& call, Placed& decoration, double bonusPercent) {
    CheckFinished(call, decoration);
    const int stars = base::ToInt(RowOf(call.Tables, decoration).Real("DecoValue"));
    // The bonus is rounded apart from the stars themselves. A DecoValue of 10 with a bonus of 30
    // percent gives 10 + 3 = 13.
    Earn(call, GoodsType::DevExp, stars + base::ToInt(stars * bonusPercent / 100));
    RunFrom(call, decoration, call.Now);
}

void BuySkillTime(Call& call, const Row& character) {
    ExtendSkill(call, character.As<DecoKind>("DecoKind"), character.Real("ProductTime"));
    call.Player.Pay(character.As<GoodsType>("PriceGoods"), character.Int("Price"));
}

} // namespace

int PriceToFinish(const Tables& tables, base::TimeSpan left) {
    const std::vector<Row>& bands = tables["Immediate_Complete"].Rows;
    // The rows must be in ascending order of CompleteTime, and there must be at least one. With
    // bands of 10 and 60 minutes, 9 minutes left cost the first price, and exactly 10 the second
    // because the comparison is strict. A longer wait than the last band costs the last price.
    const auto band =
        std::ranges::find_if(bands, [&](const Row& row) { return row.Real("CompleteTime") > left.TotalMinutes(); });
    return (band == bands.end() ? bands.back() : *band).Int("PriceLuckyCoin");
}

void StartRuns(Call& call, std::span<Placed* const> buildings) {
    const bool hasSkill = CanUseSkill(call, DecoKind::AutomaticProduction);
    Require(buildings.size() == 1 || hasSkill, Code::Locked);
    for (Placed* building : buildings)
        StartRun(call, *building, hasSkill);
}

void Collect(Call& call, std::span<Placed* const> finished) {
    // Decorations are not counted, so one building and many decorations can be collected together
    // without the skill.
    const auto buildings = std::ranges::count(finished, ItemType::Builds, &Placed::Type);
    Require(buildings <= 1 || CanUseSkill(call, DecoKind::AutomaticHarvesting), Code::Locked);
    const double bonusPercent = PathBonus(call);
    for (Placed* placed : finished) {
        if (placed->Type == ItemType::Builds)
            Harvest(call, *placed);
        else if (IsSkill(KindOf(call.Tables, *placed)))
            BuySkillTime(call, RowOf(call.Tables, *placed));
        else
            GatherStars(call, *placed, bonusPercent);
    }
}

void FinishAtOnce(Call& call, Placed& placed) {
    Require(IsRunning(placed), Code::NotAllowed);
    // The clock is cut to whole seconds. Rounding it up keeps the price from exceeding the one that was shown.
    if (call.Now < placed.Timer.End)
        call.Player.Pay(GoodsType::LuckyCoin, PriceToFinish(call.Tables, placed.Timer.End - call.Now.AddSeconds(1)));
    // This gives no product; the run is now finished and waits for Collect. One whose end has
    // already passed costs nothing.
    EndRun(call, placed);
}

void DoubleRun(Call& call, Placed& building) {
    // A run can be doubled once, and up to its harvest, since IsRunning stays true after the timer
    // has ended.
    Require(building.Type == ItemType::Builds && IsRunning(building) && !(building.Method & Doubled), Code::NotAllowed);
    call.Player.Pay(GoodsType::LuckyCoin, RowOf(call.Tables, building).Int("DoublePrice"));
    building.Method |= Doubled;
}

int SpinWheel(Call& call, Placed& building) {
    Require(building.ResultCnt > 0, Code::NotAllowed);
    --building.ResultCnt;

    const std::vector<Row>& wheel = call.Tables["Lucky_Spin"].Rows;
    std::vector<int> weights;
    weights.reserve(wheel.size());
    for (const Row& field : wheel)
        weights.push_back(field.Int("Weight"));
    // The drawn position is that of the row, because the weights were added in table order.
    // Weights of 1 and 3 give the second row three times in four.
    const int rate = wheel.at(std::discrete_distribution(weights.begin(), weights.end())(call.Random)).Int("Rate");

    const Row& row = RowOf(call.Tables, building);
    const std::int64_t price = call.Tables["Items"].Get(row.Int("ProductIdx")).Int("Price");
    // The prize is the worth of one undoubled harvest times the rate: 3 products at a price of 20
    // with a rate of 5 bring 300 gold.
    call.Player.Goods.Add(GoodsType::Gold, price * row.Int("ProductCnt") * rate);
    return rate;
}

} // namespace server
