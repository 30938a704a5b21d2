#pragma once

#include "server/state/Fields.h"

namespace server {

/// Who a player is. Its index is the user id.
struct Profile {
    int Idx = 0;
    std::string Nickname;
    std::string CountryCode;
    int IconIdx = 1; ///< 0 for the uploaded picture.
    int IconChangeCnt = 0;
    int PeerageIdx = 0;
    base::DateTime LastLogin;
    int Channel = 0;            ///< The provider that the player signs in with.
    int DeviceMinutesAhead = 0; ///< Of the server's clock, at the last login.
    base::DateTime Day;         ///< The day that the daily counters belong to.

    void Describe(Fields& fields);
};

/// Today's views of one `ADKind`.
struct AdViews {
    int Idx = 0;
    int Cnt = 0;
    base::DateTime NextTime;

    void Describe(Fields& fields);
};

/// When the deed of one `UserTimeKnd` is next allowed.
struct CoolDown {
    int Idx = 0;
    base::DateTime NextTime;

    void Describe(Fields& fields);
};

/// The periodic reward of one `UserTimeCntKnd`.
struct TimeCounter {
    int Idx = 0;
    int Cnt = 0;
    base::DateTime NextTime;  ///< The client asks again after it.
    base::DateTime PaidUntil; ///< The end of the last period that was paid.

    void Describe(Fields& fields);
};

/// How often a shop row was bought in the current period of its limit.
struct ShopLimit {
    int Idx = 0;
    int Cnt = 0;
    base::DateTime Since; ///< The start of the period that the count belongs to.

    void Describe(Fields& fields);
};

/// A package that pays every day until its last day.
struct TermReward {
    int Idx = 0;
    int LastDay = 0; ///< yyyyMMdd
    base::DateTime PaidUntil;

    void Describe(Fields& fields);
};

/// The one timed offer of the pop-up shop; index 0 while there is none.
struct PopupOffer {
    int Idx = 0;
    int ShopIdx = 0;
    base::DateTime End;
    /// The day on which the offer was put up, so that the next waits for the next day.
    base::DateTime Day;

    void Describe(Fields& fields);
};

/// A store receipt that has been granted, so that it is never granted again.
struct GrantedReceipt {
    int Idx = 0;
    std::string Transaction;
    int ShopIdx = 0;

    void Describe(Fields& fields);
};

} // namespace server
