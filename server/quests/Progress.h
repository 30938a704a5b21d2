#pragma once

#include "server/frame/Call.h"

#include <map>

namespace server {

/// Watches one command of a player for what it does to the town's errands. Made before the handler runs, it turns
/// the day if a new one has begun and hands out errands; `Count` then advances every errand that the command served.
/// The dispatch makes one for every command, so that no handler needs to know about quests.
class QuestWatch {
public:
    explicit QuestWatch(Call& call);
    /// After the handler, which has succeeded.
    void Count(Call& call) const;

private:
    std::map<int, std::int64_t> products_;
    std::map<int, std::int64_t> goods_;
    bool dayTurned_ = false;
};

/// A player's day turn: the attendance, the events, today's order and the lucky draw begin afresh.
void TurnDay(Call& call);

/// The same, once a day: whether it turned.
bool TurnDayIfDue(Call& call);

/// Gives what a reward row names, of any type that a player can hold.
void GrantReward(Call& call, ItemType type, int idx, std::int64_t count);

/// Opens the next errands of the story, so that a few are always at hand.
void OpenQuests(Call& call);

/// Puts the player's lucky-draw state into the reply's "user_friends": the slots that friends filled, when asked, the
/// free draw taken today, and whom the player has helped today.
void SendLuck(Call& call, bool withSlots);

/// The slots of a player's lucky draw that friends have filled today, as the client reads them.
base::Json LuckSlotsOf(const Player& owner);

/// Whether every slot of the player's lucky draw has been filled today.
bool LuckSlotsFull(const Call& call);

/// The slots of a lucky draw.
inline constexpr int LuckSlots = 5;

} // namespace server
