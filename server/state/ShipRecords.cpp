/*
 * Names the keys of the ship, cargo and port records. Most members are listed directly; luck is
 * described into its owner's fields, and cargo slots pass through a JSON map of their own. Records
 * that leave out Idx get it from the index they are loaded under.
 */
#include "server/state/ShipRecords.h"

#include <numeric>

namespace server {

void ShipLuck::Describe(Fields& fields) {
    fields("SpOpPer1", SpeedPer);
    fields("SpOpPer2", LoadPer);
    fields("SpOpPer3", RepairPer);
    fields("SpUpLukCnt1", Steps[0]);
    fields("SpUpLukCnt2", Steps[1]);
    fields("SpUpLukCnt3", Steps[2]);
}

// Loading puts the saved Idx over the one that Records set. Records::Edit goes by it, so it must
// stay equal to the index the record is kept under.
void Ship::Describe(Fields& fields) {
    fields("SpIdx", Idx);
    fields("SpTbIdx", TableIdx);
    fields("SpLukIdx", LukIdx);
    fields("TmKnd", Kind);
    fields("ChkSTm", Start);
    fields("TmSec", Seconds);
    fields("TdPtIdx", PortIdx);
    fields("BtlTmPer", BattlePer);
    fields("BtlRst", BattleResult);
    fields("QtdPer", QuotedPer);
    fields("TdPtItNum", PortItems);
    fields("Drblt", Durability);
    fields("Speed", Speed);
    fields("MaxLd", MaxLoad);
    fields("RePairPer", RepairPer);
    fields("LukPer", LukPer);
    fields("SafeSail", SafeSail);
}

void ShipUpgrades::Describe(Fields& fields) {
    fields("SpIdx", Idx);
    // Writes into the same flat set of keys, so no key of ShipLuck may match one of its owner's.
    Luck.Describe(fields);
}

// The 64-bit start value makes the whole sum 64-bit; a plain 0 would narrow it to int at each
// step.
std::int64_t ShipCargo::Total() const {
    return std::accumulate(Hold.begin(), Hold.end(), std::int64_t{0},
                           [](std::int64_t sum, const Slot& slot) { return sum + slot.Count; });
}

// One path serves both directions: the slot is built from the members, offered to the fields and
// read back. Sending and saving read back what was written, while loading replaces the slot first.
// An item 7 with count 30 in Hold[0] is kept under "1". A number that is not an integer becomes 0.
void ShipCargo::Describe(Fields& fields) {
    for (int i = 0; i < Slots; ++i) {
        base::Json slot = base::Json::Map({{"ItIdx", Hold[i].ItemIdx}, {"ItNum", Hold[i].Count}});
        fields(std::to_string(i + 1), slot);
        const std::int64_t* item = slot["ItIdx"].IfInteger();
        const std::int64_t* count = slot["ItNum"].IfInteger();
        Hold[i].ItemIdx = item ? static_cast<int>(*item) : 0;
        Hold[i].Count = count ? *count : 0;
    }
}

void ShipName::Describe(Fields& fields) {
    fields("SpNm", Name);
}

// Carries its luck within its own record, unlike Ship, whose list has no such keys.
void StoredShip::Describe(Fields& fields) {
    fields("SpIdx", Idx);
    fields("SpTbIdx", TableIdx);
    fields("SpLukIdx", LukIdx);
    fields("Drblt", Durability);
    fields("Speed", Speed);
    fields("MaxLd", MaxLoad);
    fields("RePairPer", RepairPer);
    fields("LukPer", LukPer);
    Luck.Describe(fields);
}

} // namespace server

namespace server {

void PortStanding::Describe(Fields& fields) {
    fields("PtIdx", Idx);
    fields("PtPnt", Point);
    fields("SpItNum", SpecialCount);
    fields("SpItTm", SpecialDay);
    fields("QtdPer", QuotedPer);
    fields.Private("QuoteDay", QuoteDay);
}

void LastVoyage::Describe(Fields& fields) {
    fields("TradeGold", TradeGold);
}

void CrazeOffer::Describe(Fields& fields) {
    fields("SpIdx", Idx);
    fields("PtIdx", PortIdx);
    fields("ItIdx", ItemIdx);
    fields("ItNum", Count);
}

void CrazePort::Describe(Fields& fields) {
    fields("ItIdx", ItemIdx);
    fields("Sold", Sold);
    fields("Wanted", Wanted);
    fields("Period", Period);
}

} // namespace server
