#pragma once

#include "core/JsonDecoder.h"
#include "data/ItemData.h"

namespace game {

// The kinds of column that several tables have. Each moves the row's cursor past what it reads.

/// One column: a count of those goods.
ItemData ReadGoods(JsonDecoder& row, GoodsType goods);
/// Two columns: index and count.
ItemData ReadItem(JsonDecoder& row, ItemType type);
/// Three columns: type, index and count.
ItemData ReadItem(JsonDecoder& row);
/// A size or a place on a grid.
int ReadCells(JsonDecoder& row);
bool ReadFlag(JsonDecoder& row);
TimeSpan ReadMinutes(JsonDecoder& row);
DateTime ReadTime(JsonDecoder& row);

template <std::size_t Count>
void ReadInts(JsonDecoder& row, std::array<int, Count>& values) {
    for (int& value : values)
        value = row.To<int>();
}

} // namespace game
