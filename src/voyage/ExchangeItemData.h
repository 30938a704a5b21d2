#pragma once

#include "data/ItemData.h"

namespace game {

/// A listing on a player's exchange. `Cnt` is what is still on offer, `SellPricePer` a percentage of the base price.
class ExchangeItemData : public ItemData {
public:
    explicit ExchangeItemData(const Json& record);

    static std::vector<std::shared_ptr<ExchangeItemData>> ReadList(const Json& list);

    /// The price of one unit in gold, rounded down; 0 for a product without a table row.
    int GetSellPrice() const;

    int ExchangeIdx;
};

} // namespace game
