/*
 * Reads one row's four cells from left to right; statement order is column order.
 */
#include "data/rows/AdInfoData.h"

#include "core/JsonDecoder.h"

namespace game {

AdInfoData::AdInfoData(JsonDecoder& row) {
    type = row.To<ADKind>();
    ClTmTime = row.To<int>();
    DailyCnt = row.To<int>();
    RewardValue = row.To<int>();
}

} // namespace game
