/*
 * Unpacks one positional array of the craze event into a port, its counts and an item.
 */
#include "voyage/CrazeTradeData.h"

#include "core/JsonDecode.h"

namespace game {

CrazeTradeData::CrazeTradeData(const Json& item) {
    const auto fields = JsonDecode::ToList<int>(item);
    // A short array reads as zeros instead of running past its end.
    const auto at = [&](std::size_t i) { return i < fields.size() ? fields[i] : 0; };
    PortIdx = at(0);
    TradeCnt = at(2);
    TradeCntMax = at(3);
    // With 30 sold of 100 wanted, the item's count is 70.
    CrazeItemData = ItemData(ItemType::Products, at(1), TradeCntMax - TradeCnt, true);
}

} // namespace game
