/*
 * Hands the members of the social records, one by one and under fixed names, to the Fields object
 * that the caller passes in. Nothing is computed or checked on the way, so this is where a member
 * is tied to its name. Some records pass their index along under the name of what it stands for,
 * others leave it out.
 */
#include "server/state/SocialRecords.h"

namespace server {

void Friendship::Describe(Fields& fields) {
    fields("FrdIdx", Idx);
    fields("FrdUserID", UserId);
    fields("FrdExp", Exp);
    fields("HrtCnt", Hearts);
    fields("ChkSTm", HeartsSince);
}

void FriendRequest::Describe(Fields& fields) {
    fields("IvtIdx", Idx);
    fields("UserID", UserId);
    fields("Sent", Sent);
    fields("ChkTm", Time);
}

void Favour::Describe(Fields& fields) {
    // A favour is filed under the other player's id, so the index itself serves as the user id and
    // needs no second member.
    fields("UserID", Idx);
    fields("Gift", Gift);
    fields("Luck", Luck);
    fields("GiftTime", GiftTime);
    fields("GiftReturned", GiftReturned);
}

void ChatBlock::Describe(Fields& fields) {
    fields("BlcIdx", Idx);
    fields("BlcUserID", UserId);
}

void Mail::Describe(Fields& fields) {
    fields("PostIdx", Idx);
    fields("SndUserID", SenderId);
    fields("SndNkNm", SenderName);
    fields("IconIdx", IconIdx);
    fields("PstPasIdx", Passage);
    fields("PostTxt", Text);
    fields("ExpiryDay", ExpiryDays);
    fields("ctime", Created);
    // The two rewards are flat, numbered fields and not a list: a third would take three more
    // members and three more names.
    fields("RewardType1", RewardType1);
    fields("RewardIdx1", RewardIdx1);
    fields("RewardCnt1", RewardCnt1);
    fields("RewardType2", RewardType2);
    fields("RewardIdx2", RewardIdx2);
    fields("RewardCnt2", RewardCnt2);
}

void Listing::Describe(Fields& fields) {
    fields("ExchNum", Idx);
    fields("ItIdx", ItemIdx);
    fields("ItNum", Cnt);
    fields("SellPricePer", SellPricePer);
}

void Standing::Describe(Fields& fields) {
    // WeekIncome counts for this cycle alone, so the two have to travel together.
    fields("Cycle", Cycle);
    fields("WeekIncome", WeekIncome);
    fields("LastWeekIncome", LastWeekIncome);
    fields("LastRkIdx", LastRank);
    fields("TopRkIdx", TopRank);
    fields("RwdRkIdx", RewardRank);
}

void GuildMembership::Describe(Fields& fields) {
    fields("GuildID", GuildId);
    fields("JoinTm", Since);
}

void GuildJoin::Describe(Fields& fields) {
    fields("GuildID", Idx);
    fields("ReqTm", Time);
}

void GpsMove::Describe(Fields& fields) {
    fields("RwdRstTm", RewardResetTime);
    fields("RwdCnt", RewardCnt);
    fields("XPos", XPos);
    fields("YPos", YPos);
}

void GpsShows::Describe(Fields& fields) {
    fields("ShowHvCnt", Earned);
    fields("ShowTm", End);
}

} // namespace server
