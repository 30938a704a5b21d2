/*
 * Adds goods to the player and turns experience and stars into levels. Earn and EarnAtOnce share
 * Gain, which climbs one level at a time through Rise. Rising takes nothing from the experience,
 * so NeedExp is held against the player's whole amount. SpendStars goes the other way and pays
 * with stars while the rank stays as it is.
 */
#include "server/town/Levels.h"

namespace server {
namespace {

/// The levels that the client opens a story on.
constexpr int StoryLevels[] = {7, 8};

int LevelOf(const Call& call, GoodsType level) {
    return static_cast<int>(call.Player.Goods[level]);
}

/// Goes up one level, provided that this one is completed and is not the last.
bool Rise(Call& call, const Table& levels, GoodsType level, GoodsType experience) {
    const int present = LevelOf(call, level);
    if (!levels.Find(present + 1) || call.Player.Goods[experience] < levels.Get(present).Int("NeedExp"))
        return false;
    call.Player.Goods.Add(level, 1);
    return true;
}

void Gain(Call& call, GoodsType goods, std::int64_t amount, bool stopForStories) {
    call.Player.Goods.Add(goods, amount);
    while (goods == GoodsType::UserExp && Rise(call, call.Tables["User_Levels"], GoodsType::UserLevel, goods)) {
        const Row& gains = call.Tables["Level_Gains"].Get(LevelOf(call, GoodsType::UserLevel));
        call.Player.Goods.Add(GoodsType::BuildTreePoint, gains.Int("TreePoints"));
        if (stopForStories &&
            std::ranges::find(StoryLevels, LevelOf(call, GoodsType::UserLevel)) != std::end(StoryLevels))
            break;
    }
    while (goods == GoodsType::DevExp && Rise(call, call.Tables["Dev_Levels"], GoodsType::DevLevel, goods)) {
    }
}

} // namespace

void Earn(Call& call, GoodsType goods, std::int64_t amount) {
    Gain(call, goods, amount, true);
}

void EarnAtOnce(Call& call, GoodsType goods, std::int64_t amount) {
    Gain(call, goods, amount, false);
}

void SpendStars(Call& call, int count) {
    const std::int64_t stars = call.Player.Goods[GoodsType::DevExp];
    Require(stars >= count, Code::NotEnoughGoods);
    // Reaching the present rank took the NeedExp of the rank below, so just the stars beyond that
    // are paid. With 130 stars, 100 of them needed, a price of 50 takes 30 and one of 20 takes 20.
    // Without a row below, nothing is held back.
    const Row* rankBelow = call.Tables["Dev_Levels"].Find(LevelOf(call, GoodsType::DevLevel) - 1);
    const std::int64_t spare = stars - (rankBelow ? rankBelow->Int("NeedExp") : 0);
    call.Player.Pay(GoodsType::DevExp, std::clamp<std::int64_t>(spare, 0, count));
}

} // namespace server
