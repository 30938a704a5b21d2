#pragma once

#include "base/EnumNames.h"

#include <stdexcept>
#include <string>

namespace server {

/// Why a command was refused. Each has its text in assets/text/ErrorCode.tsv. The client itself acts on `NotSignedIn`,
/// `NicknameForbidden`, `NicknameTaken` and `NotInAGuild`, so those numbers are fixed.
// clang-format off
NAMED_ENUM(Code,
    ServerFault = 1, NotSignedIn, BadRequest, NotAvailable, Outdated, NotFound, NotAllowed,
    NicknameForbidden = 103, NicknameMalformed, NicknameTooSoon, NicknameTaken = 107, SignInTaken, BadPicture,
    CouponUnknown = 120, CouponUsed, CouponExpired,
    AdCoolingDown = 130, AdLimitReached, AdNotWatched,
    BadReceipt = 140, NotOnSale, TermRunning,
    NotEnoughDia = 201, NotEnoughGold, NotEnoughLuckyCoins, NotEnoughGoods, NotEnoughProducts, WarehouseFull, Locked,
    LimitReached,
    PlaceTaken = 301, NotFinished, Busy, BuildStorageFull, HarvestFirst,
    GuildNameTaken = 601, GuildNameMalformed, GuildIntroductionMalformed, InAGuild, GuildFull, NotInAGuild,
    TooNearStart = 701, LuckHelpedToday = 809);
// clang-format on

/// Ends a command from any depth. Whatever the command has changed is undone.
class Refusal : public std::runtime_error {
public:
    /// The detail goes to the client as "DebugMsg".
    explicit Refusal(Code reason, const std::string& detail = {}) : runtime_error(detail), Reason(reason) {}

    const Code Reason;
};

inline void Require(bool condition, Code otherwise, std::string_view detail = {}) {
    if (!condition)
        throw Refusal(otherwise, std::string(detail));
}

} // namespace server
