/*
 * Builds the rows of the attendance tables through a cursor that each read moves on, so the
 * statements must stay in column order.
 */
#include "data/rows/AttendanceRewardTableData.h"

#include "data/rows/Columns.h"

namespace game {

AttendanceRewardTableData::AttendanceRewardTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    Day = row.To<int>();
    RewardItem = ReadItem(row);
}

EvAttendTableData::EvAttendTableData(JsonDecoder& row) {
    evAttendIndex = row.To<int>();
    charIndex = row.To<int>();
    textIndex = row.To<int>();
    startTime = ReadTime(row);
    endTime = ReadTime(row);
    BgColor = row.To<std::string>();
}

EvAttendRewardTableData::EvAttendRewardTableData(JsonDecoder& row) {
    attendIndex = row.To<int>();
    attendDay = row.To<int>();
    rwdFlg = ReadFlag(row);
    // The item takes three cells, so shipLuckIdx comes from the seventh.
    rewardItemData = ReadItem(row);
    shipLuckIdx = row.To<int>();
}

} // namespace game
