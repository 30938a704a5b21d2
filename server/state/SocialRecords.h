#pragma once

#include "base/EnumNames.h"
#include "server/state/Fields.h"

namespace server {

/// The counts of visits to a town.
NAMED_ENUM(Visit, Today = 1, Total);
/// What happens once in a player's life.
NAMED_ENUM(Milestone, Welcomed = 1);
/// The counts of a player's exchange: purchases made today, and the day that a neighbour's stall was last stocked.
NAMED_ENUM(ExchangeCount, Bought = 1, StockedDay);

/// A friendship as one side files it: under its own friend index, which is the record's index. Both sides keep one,
/// and they share the experience and the hearts.
struct Friendship {
    int Idx = 0;
    int UserId = 0;
    int Exp = 0;
    int Hearts = 0;
    base::DateTime HeartsSince; ///< When `Hearts` were counted; more grow back from then on.

    void Describe(Fields& fields);
};

/// A friend request, as the side that sent it or the side that got it files it.
struct FriendRequest {
    int Idx = 0;
    int UserId = 0;
    bool Sent = false;
    base::DateTime Time;

    void Describe(Fields& fields);
};

/// What the player did today for another player: gifts and luck help. Its index is that player's id.
struct Favour {
    int Idx = 0;
    bool Gift = false;
    bool Luck = false;
    base::DateTime GiftTime;
    bool GiftReturned = false; ///< By a neighbour, who gives back what is given.

    void Describe(Fields& fields);
};

/// A mail, which may carry up to two rewards. Its index is its number among the player's mails.
struct Mail {
    int Idx = 0;
    int SenderId = 0;
    std::string SenderName;
    int IconIdx = 0;
    int Passage = 0; ///< The kind of mail: who sent it and why.
    std::string Text;
    int ExpiryDays = 0;
    base::DateTime Created;
    int RewardType1 = 0;
    int RewardIdx1 = 0;
    std::int64_t RewardCnt1 = 0;
    int RewardType2 = 0;
    int RewardIdx2 = 0;
    std::int64_t RewardCnt2 = 0;

    void Describe(Fields& fields);
};

/// A player whom the player has blocked in the chat, under the index of the block.
struct ChatBlock {
    int Idx = 0;
    int UserId = 0;

    void Describe(Fields& fields);
};

/// A product offered on the player's exchange. Its index is the listing's number.
struct Listing {
    int Idx = 0;
    int ItemIdx = 0;
    std::int64_t Cnt = 0;   ///< Still on offer.
    int SellPricePer = 100; ///< Of the product's gold price.

    void Describe(Fields& fields);
};

/// The player's trade income of the running league cycle, and the peerage ranks reached and paid for.
struct Standing {
    int Idx = 0;
    std::int64_t Cycle = 0; ///< The cycle that `WeekIncome` belongs to.
    std::int64_t WeekIncome = 0;
    /// What the cycle before `Cycle` brought in, and the rank sailed in until `Cycle` began, so that those who are
    /// settled later see the league as it finished.
    std::int64_t LastWeekIncome = 0;
    int LastRank = 0;
    int TopRank = 0;
    int RewardRank = 0; ///< The highest rank whose first-achievement reward was paid.

    void Describe(Fields& fields);
};

/// The guild that the player belongs to; none while `GuildId` is 0.
struct GuildMembership {
    int Idx = 0;
    int GuildId = 0;
    base::DateTime Since;

    void Describe(Fields& fields);
};

/// A request to join a guild that checks who joins. Its index is the guild's id.
struct GuildJoin {
    int Idx = 0;
    base::DateTime Time;

    void Describe(Fields& fields);
};

/// The point that the distance reward counts from, and today's rewards. (0, 0) is no point.
struct GpsMove {
    int Idx = 0;
    float XPos = 0; ///< Latitude.
    float YPos = 0; ///< Longitude.
    int RewardCnt = 0;
    base::DateTime RewardResetTime; ///< When `RewardCnt` starts again from 0.

    void Describe(Fields& fields);
};

/// How long the location map shows, and whether a watched video has earned the next showing.
struct GpsShows {
    int Idx = 0;
    /// A new player has the first showing free.
    int Earned = 1;
    base::DateTime End;

    void Describe(Fields& fields);
};

} // namespace server
