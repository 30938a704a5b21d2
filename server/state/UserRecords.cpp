/*
 * Hands the members of a player's account, limit and shop records to a Fields object under fixed
 * names. Some go through Private and not through the plain call, so a new member needs a choice
 * between the two.
 */
#include "server/state/UserRecords.h"

namespace server {

void Profile::Describe(Fields& fields) {
    fields("UserID", Idx);
    fields("NkNm", Nickname);
    fields("CtrCd", CountryCode);
    fields("IconIdx", IconIdx);
    fields("IcChgCnt", IconChangeCnt);
    fields("RkIdx", PeerageIdx);
    fields("mtime", LastLogin);
    fields.Private("Channel", Channel);
    fields.Private("DeviceMinutesAhead", DeviceMinutesAhead);
    fields.Private("Day", Day);
}

void AdViews::Describe(Fields& fields) {
    fields("AdKnd", Idx);
    fields("ShowCnt", Cnt);
    fields("ShowTm", NextTime);
}

void CoolDown::Describe(Fields& fields) {
    fields("TmIdx", Idx);
    fields("ChkTm", NextTime);
}

void TimeCounter::Describe(Fields& fields) {
    fields("TmCntKnd", Idx);
    fields("ItNum", Cnt);
    fields("ChkSTm", NextTime);
    fields.Private("PaidUntil", PaidUntil);
}

void ShopLimit::Describe(Fields& fields) {
    fields("ShopIdx", Idx);
    fields("LimitCnt", Cnt);
    fields.Private("Since", Since);
}

void TermReward::Describe(Fields& fields) {
    fields("ShopIdx", Idx);
    fields("TermYmd", LastDay);
    fields.Private("PaidUntil", PaidUntil);
}

void PopupOffer::Describe(Fields& fields) {
    // The shop row is a member of its own here, whereas in ShopLimit and TermReward the index is
    // the shop row.
    fields.Private("Idx", Idx);
    fields("ShopIdx", ShopIdx);
    fields("ChkETm", End);
    fields.Private("Day", Day);
}

void GrantedReceipt::Describe(Fields& fields) {
    fields("Idx", Idx);
    // Store::IsReceiptGranted looks for this very name in the saved JSON; renaming it here alone
    // would hide granted receipts.
    fields("Transaction", Transaction);
    fields("ShopIdx", ShopIdx);
}

} // namespace server
