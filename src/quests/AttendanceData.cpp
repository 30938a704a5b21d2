/*
 * Decodes attendance records from the server and tells whether an event's normal reward can be
 * claimed now. A time that cannot be decoded becomes the default one instead of failing the whole
 * record, and day counts below zero become zero.
 */
#include "quests/AttendanceData.h"

#include "base/Log.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/rows/AttendanceRewardTableData.h"

namespace game {
namespace {

DateTime TimeOf(std::string_view key, const Json& record) {
    try {
        return JsonDecode::ToTime(key, record);
    } catch (const std::exception&) {
        return {};
    }
}

/// The days attended, never fewer than none: the calendars count back a day from it.
int DaysOf(const Json& record) {
    return std::max(0, JsonDecode::To<int>(JsonKey::AtdDay, record));
}

} // namespace

AttendanceData::AttendanceData(const Json& record)
    : AttendanceIdx(JsonDecode::To<int>(JsonKey::AtdIdx, record)), AttendanceDay(DaysOf(record)),
      RewradFlag(JsonDecode::To<int>(JsonKey::RwdFlg, record) == 1), CheckTime(TimeOf(JsonKey::ChkTm, record)) {}

EvAttendData::EvAttendData(const Json& record)
    : evAttendIndex(JsonDecode::To<int>(JsonKey::EvtAtdIdx, record)), evAttendDay(DaysOf(record)),
      rewardBit(JsonDecode::To<int>(JsonKey::RwdFlgBit, record)), checkTime(TimeOf(JsonKey::ChkTm, record)) {}

bool EvAttendData::Chk_Rwdbit(EvAttendRwdType type) const {
    // Types count from 1, bits from 0: Normal is bit 0 and AdReward bit 1, so a rewardBit of 2 has
    // just the ad reward taken. The mask keeps the shift within 0 to 31, even for None.
    const int shift = (static_cast<int>(type) - 1) & 31;
    return (static_cast<unsigned>(rewardBit) >> shift & 1U) != 0;
}

bool EvAttendData::bPossibleReward() const {
    const auto& tables = TableDataManager::Instance();
    const auto event = tables.get_EvAttendTableData(evAttendIndex);
    if (!event) {
        base::Log::Warning(Format("evAttendTable Not Found:{0}", evAttendIndex));
        return false;
    }
    const DateTime now = TimeManager::Now();
    // Both ends of the period count. With 7 reward rows, day 7 can be claimed and day 8 cannot.
    return event->startTime <= now && now <= event->endTime && !Chk_Rwdbit(EvAttendRwdType::Normal) &&
           std::ssize(tables.GetEvAttendRwdTable(evAttendIndex)) >= evAttendDay;
}

} // namespace game
