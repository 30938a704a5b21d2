#pragma once

#include "server/frame/Call.h"

#include <functional>

namespace server {

/// The game's own account. It is in every friend list, under its own friend index, and no player ever gets its id.
constexpr int GameAccount = 1;
constexpr int GameAccountFriendIdx = 255;

/// The game's account and the neighbours who live on every server, whether or not other players share it.
bool IsResident(int userId);
std::vector<int> Residents();

/// Where a resident lives: a harbour town, in degrees of latitude and longitude.
struct Home {
    float XPos = 0;
    float YPos = 0;
};
std::optional<Home> HomeOf(int userId);

/// Founds the towns of the residents who have none yet, and the guilds that some of them lead. `runAs` runs an action
/// as one of them.
void SettleResidents(Store& store, const std::function<void(int, const std::function<void(Call&)>&)>& runAs);

/// A friend's help on a building at work: the run keeps its length but is done in half the time that it had left.
void HelpRun(const Call& call, Placed& building, int helperId);

/// A resident's workshops are always at work when a player comes, so that there is something to help.
void KeepAtWork(const Call& call, Player& resident);

/// What the residents whom the player deals with have done since: they answer requests and return gifts after a
/// while, and each neighbour who is a friend helps one of the player's buildings at work.
void CatchUpResidents(Call& call);

/// The neighbours among the player's friends lend their luck to the player's lucky draw, one after another as the
/// player's day goes on.
void LendResidentsLuck(Call& call);

} // namespace server
