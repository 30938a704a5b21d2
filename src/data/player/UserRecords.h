#pragma once

#include "data/ADKind.h"
#include "data/ItemData.h"

namespace game {

NAMED_ENUM(UserTimeKnd, NickNameChange = 1);
NAMED_ENUM(UserTimeCntKnd, Quill = 1, Push);

/// How often one kind of rewarded ad was watched, and when last.
struct UserAdData {
    UserAdData(ADKind kind, int showCnt, DateTime showTm) : type(kind), ShowCnt(showCnt), ShowTm(showTm) {}
    explicit UserAdData(const Json& record);

    ADKind type;
    int ShowCnt;
    DateTime ShowTm;
};

/// The craze-trade offer that a ship carries.
struct UserCrazeTradeData {
    explicit UserCrazeTradeData(const Json& record);

    int ShipIdx;
    int PortIdx;
    ItemData CrazeItemData;
};

/// A counter that gates a periodic reward.
struct UserTimeCntData {
    explicit UserTimeCntData(const Json& record);

    UserTimeCntKnd Kind;
    int ItNum;
    /// From when the next step is allowed.
    DateTime ChkSTm;
};

/// A bought package that pays out every day until its last.
struct UserTermShopData {
    explicit UserTermShopData(const Json& record);

    /// Whole days until the last day starts, truncated: 0 throughout that day, negative after it.
    int get_TimeLeftDay() const;

    int ShopIdx;
    /// The last day, as the decimal number yyyymmdd.
    int TermYmd;
};

} // namespace game
