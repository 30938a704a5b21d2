/*
 * Hands out the values of one list row in order, beginning at a chosen column.
 */
#include "core/JsonDecoder.h"

namespace game {

JsonDecoder::JsonDecoder(Json row, int startIdx) : idx(startIdx), dataList(std::move(row)) {
    if (!dataList.IsList() && !dataList.IsNull())
        throw ConversionError("a row is not a list");
}

const Json& JsonDecoder::Take() {
    // The position moves on before the check, so a read that throws still uses up its column.
    const int column = idx++;
    if (column < 0 || column >= std::ssize(dataList.Items()))
        throw std::out_of_range(Format("a row of {0} columns has no column {1}", dataList.Items().size(), column));
    return dataList.Items()[column];
}

} // namespace game
