#pragma once

#include "server/frame/Call.h"

#include <map>
#include <optional>

namespace server {

/// Watches one command of a player for what it does to the town's errands. Made before the handler runs, it turns
/// the day if a new one has begun (unless the command visits another town) and hands out errands; `Count` then advances
/// every errand that the command served. The dispatch makes one for every command, so that no handler needs to know
/// about quests.
class QuestWatch {
public:
    explicit QuestWatch(Call& call);
    /// After the handler, which has succeeded.
    void Count(Call& call) const;

private:
    /// A ship at sea before the command: where it sails, and what it will sell there.
    struct Voyage {
        int PortIdx = 0;
        std::map<int, std::int64_t> Cargo;
    };

    std::map<int, std::int64_t> products_;
    std::map<int, std::int64_t> goods_;
    std::map<int, Voyage> voyages_;

    /// The voyage whose cargo the command has sold, if it collected one.
    std::optional<Voyage> SoldBy(const Call& call) const;
    bool visit_ = false;
    bool dayTurned_ = false;
};

/// A player's day turn: the attendance, the events, today's order and the lucky draw begin afresh.
void TurnDay(Call& call);

/// The same, once a day: whether it turned.
bool TurnDayIfDue(Call& call);

/// Gives what a reward row names, of any type that a player can hold; a ship's grade is rolled by the chances of the
/// luck index.
void GrantReward(Call& call, ItemType type, int idx, std::int64_t count, int shipLukIdx = 0);

/// Opens the next errands of the story, so that a few are always at hand.
void OpenQuests(Call& call);

/// Puts the player's lucky-draw state into the reply's "user_friends": the slots that friends filled, when asked, the
/// free draw taken today, and whom the player has helped today.
void SendLuck(Call& call, bool withSlots);

/// Puts the top-level "friend_infos" of a lucky draw into the reply: for the owner, whether the free draw waits; for a
/// visitor, also the slots, and whether the draw can still be helped.
void SendFriendInfos(Call& call, const Player& owner);

/// The slots of a player's lucky draw that friends have filled today, as the client reads them.
base::Json LuckSlotsOf(const Player& owner);

/// Whether every slot of the player's lucky draw has been filled today.
bool LuckSlotsFull(const Player& owner);

/// The helper of the call fills that slot of the owner's lucky draw, once a day for each owner and as often a day as
/// the helps allowed, and is paid for it in lucky coins.
void LendLuck(Call& helperCall, Player& owner, int slot);

/// The slots of a lucky draw.
inline constexpr int LuckSlots = 5;

} // namespace server
