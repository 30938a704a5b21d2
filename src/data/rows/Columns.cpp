/*
 * Turns raw cells into the value types that the table rows share. The readers must be called in
 * column order, since each one starts where the last stopped.
 */
#include "data/rows/Columns.h"

#include "core/TimeManager.h"
#include "town/Cell.h"

namespace game {

ItemData ReadGoods(JsonDecoder& row, GoodsType goods) {
    return {goods, row.To<int>()};
}

ItemData ReadItem(JsonDecoder& row, ItemType type) {
    const int idx = row.To<int>();
    return {type, idx, row.To<int>()};
}

ItemData ReadItem(JsonDecoder& row) {
    // The argument is evaluated before the call, so the type's cell is consumed ahead of index and
    // count.
    return ReadItem(row, row.To<ItemType>());
}

int ReadCells(JsonDecoder& row) {
    return LimitCells(row.To<int>());
}

bool ReadFlag(JsonDecoder& row) {
    // Any number other than 1 reads as false.
    return row.To<int>() == 1;
}

TimeSpan ReadMinutes(JsonDecoder& row) {
    return TimeSpan::FromMinutes(row.To<double>());
}

DateTime ReadTime(JsonDecoder& row) {
    return TimeManager::ParseExact(row.To<std::string>());
}

} // namespace game
