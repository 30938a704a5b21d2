#pragma once

#include "data/ItemData.h"

namespace game {

/// A craze trade: a port that pays double for a product, for a while, up to a count.
class CrazeTradeData {
public:
    /// From an array of the event: [port, product, sold, wanted in all].
    explicit CrazeTradeData(const Json& item);

    int PortIdx = 0;
    std::int64_t TradeCnt = 0;
    std::int64_t TradeCntMax = 0;
    /// The count is what is still wanted.
    ItemData CrazeItemData;
};

} // namespace game
