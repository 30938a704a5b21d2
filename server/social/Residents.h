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

/// Founds the towns of the residents who have none yet. `runAs` runs an action as one of them.
void SettleResidents(Store& store, const std::function<void(int, const std::function<void(Call&)>&)>& runAs);

/// What the residents whom the player deals with have done since: they answer requests and return gifts after a
/// while.
void CatchUpResidents(Call& call);

/// The neighbours among the player's friends lend their luck to the player's lucky draw, one after another as the
/// player's day goes on.
void LendResidentsLuck(Call& call);

} // namespace server
