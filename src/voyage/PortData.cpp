/*
 * Fills a port's standing from an index alone or from a server record; both ways look the table
 * row up by that index.
 */
#include "voyage/PortData.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TimeManager.h"

namespace game {

// At a quote of 100 food sells at 100 percent and groceries at 200 - 100, so neither gains.
PortData::PortData(int portIdx)
    : Idx(portIdx), TradeQuotedPer(100), PortTableData(TableDataManager::Instance().GetPortTableData(portIdx)) {}

void PortData::RecvServerData(const Json& record) {
    constexpr std::size_t DayStampLength = 8;
    Idx = JsonDecode::To<int>(JsonKey::PtIdx, record);
    Point = JsonDecode::To<int>(JsonKey::PtPnt, record);
    SpecialItemNum = JsonDecode::To<int>(JsonKey::SpItNum, record);
    const auto stamp = JsonDecode::To<std::string>(JsonKey::SpItTm, record);
    // A stamp that is not exactly eight characters long, an empty one included, is never parsed
    // and becomes the minimum time.
    SpecialItemResetTime = stamp.size() == DayStampLength ? TimeManager::ParseShotExact(stamp) : DateTime::MinValue();
    TradeQuotedPer = JsonDecode::To<float>(JsonKey::QtdPer, record);
    PortTableData = TableDataManager::Instance().GetPortTableData(Idx);
}

} // namespace game
