/*
 * Answers what concerns a player's sections together: which one holds a kind of building, which
 * refusal a shortage of goods gets, and whether a section has been touched.
 */
#include "server/state/Player.h"

#include <algorithm>

namespace server {
namespace {

Code ShortageOf(GoodsType goods) {
    switch (goods) {
    case GoodsType::Dia:
        return Code::NotEnoughDia;
    case GoodsType::Gold:
        return Code::NotEnoughGold;
    case GoodsType::LuckyCoin:
        return Code::NotEnoughLuckyCoins;
    default:
        return Code::NotEnoughGoods;
    }
}

} // namespace

Records<Placed>& Player::PlacedOf(ItemType type) {
    switch (type) {
    case ItemType::Builds:
        return Builds;
    case ItemType::Decos:
        return Decos;
    case ItemType::Etc_Builds:
        return EtcBuilds;
    default:
        throw Refusal(Code::BadRequest, "BdTp");
    }
}

void Player::Pay(GoodsType goods, std::int64_t price) {
    Goods.Take(goods, price, ShortageOf(goods));
}

bool Player::HasChanges() const {
    // Each section's constructor adds it to Sections, so a newly declared one is covered here.
    return std::ranges::any_of(Sections, &Section::HasChanges);
}

} // namespace server
