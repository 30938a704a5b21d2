/*
 * Reads one price band; its price cell holds only a count, always of lucky coins.
 */
#include "data/rows/ImmediateCompleteTableData.h"

#include "data/rows/Columns.h"

namespace game {

ImmediateCompleteTableData::ImmediateCompleteTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    CompleteTime = row.To<double>();
    BuyItem = ReadGoods(row, GoodsType::LuckyCoin);
}

} // namespace game
