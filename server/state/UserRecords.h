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

} // namespace server
