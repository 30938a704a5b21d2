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
    fields("UserID", Idx);
    fields("Gift", Gift);
    fields("Luck", Luck);
    fields("GiftTime", GiftTime);
    fields("GiftReturned", GiftReturned);
}

void Standing::Describe(Fields& fields) {
    fields("Cycle", Cycle);
    fields("WeekIncome", WeekIncome);
    fields("TopRkIdx", TopRank);
    fields("RwdRkIdx", RewardRank);
}

} // namespace server
