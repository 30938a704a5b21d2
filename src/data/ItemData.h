#pragma once

#include "core/Game.h"
#include "data/ItemType.h"
#include "engine/render/Sprite.h"

namespace game {

/// A count of something: the player's goods or stock, a price, a need, a reward, a line of cargo.
class ItemData {
public:
    ItemData() = default;
    ItemData(game::ItemType type, int idx, std::int64_t cnt, bool isCrazeItem = false)
        : ItemType(type), Idx(idx), Cnt(cnt), IsCrazeItem(isCrazeItem) {}
    ItemData(GoodsType goods, std::int64_t cnt) : ItemData(game::ItemType::UserGoods, static_cast<int>(goods), cnt) {}

    /// From a server's record of what the player holds; a count below zero reads as none.
    void UpdateRecvData(game::ItemType type, const Json& record);
    void UpdateRecvData(game::ItemType type, int idx, std::int64_t cnt);
    void Set_AddCnt(int amount) { Cnt += amount; }

    /// The index, of an item that counts goods.
    GoodsType Goods() const { return static_cast<GoodsType>(Idx); }
    /// For the goods that are bit sets. Bits count from 1.
    bool HasBit(int bit) const;
    /// `Max` unless this is a product or a build-tree node.
    game::ProductType ProductType() const;
    std::string ItemName() const;
    /// Null for the things that have no icon.
    SpritePtr GetSprite() const;
    SpritePtr GetQuestRewardSprite() const;

    bool operator==(const ItemData&) const = default;

    game::ItemType ItemType = game::ItemType::None;
    int Idx = 0;
    std::int64_t Cnt = 0;
    /// Marks the line of cargo that belongs to a ship's craze-trade offer.
    bool IsCrazeItem = false;
    float SellPricePer = 0;
};

/// An entry of a store. Replies update it in place, so whoever keeps it sees the current count.
using ItemDataPtr = std::shared_ptr<ItemData>;

} // namespace game
