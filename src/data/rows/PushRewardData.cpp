/*
 * Reads one push reward row, its index before its two hours.
 */
#include "data/rows/PushRewardData.h"

#include "core/JsonDecoder.h"

namespace game {

PushRewardData::PushRewardData(JsonDecoder& row) {
    PushIdx = row.To<int>();
    StartHour = row.To<int>();
    EndHour = row.To<int>();
}

} // namespace game
