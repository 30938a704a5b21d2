/*
 * Decodes the player's records from JSON, looking fields up by key, so their order in the record
 * does not matter. Only the term shop record computes something afterwards: the days it has left,
 * measured against the current time at each call.
 */
#include "data/player/UserRecords.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TimeManager.h"

namespace game {

UserAdData::UserAdData(const Json& record)
    : UserAdData(JsonDecode::To<ADKind>(JsonKey::AdKnd, record), JsonDecode::To<int>(JsonKey::ShowCnt, record),
                 JsonDecode::ToTime(JsonKey::ShowTm, record)) {}

// The record holds only the item's index and count; the type is fixed here as Products.
UserCrazeTradeData::UserCrazeTradeData(const Json& record)
    : ShipIdx(JsonDecode::To<int>(JsonKey::SpIdx, record)), PortIdx(JsonDecode::To<int>(JsonKey::PtIdx, record)),
      CrazeItemData(ItemType::Products, JsonDecode::To<int>(JsonKey::ItIdx, record),
                    JsonDecode::To<int>(JsonKey::ItNum, record)) {}

UserTimeCntData::UserTimeCntData(const Json& record)
    : Kind(JsonDecode::To<UserTimeCntKnd>(JsonKey::TmCntKnd, record)),
      ItNum(JsonDecode::To<int>(JsonKey::ItNum, record)), ChkSTm(JsonDecode::ToTime(JsonKey::ChkSTm, record)) {}

UserTermShopData::UserTermShopData(const Json& record)
    : ShopIdx(JsonDecode::To<int>(JsonKey::ShopIdx, record)), TermYmd(JsonDecode::To<int>(JsonKey::TermYmd, record)) {}

int UserTermShopData::get_TimeLeftDay() const {
    // A record without a last day has long run out.
    const DateTime lastDay = TermYmd > 0 ? TimeManager::ParseShotExact(std::to_string(TermYmd)) : DateTime::MinValue();
    return (lastDay - TimeManager::Now()).Days();
}

} // namespace game
