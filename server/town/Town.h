#pragma once

#include "server/frame/Call.h"

namespace server {

/// Gives a new player, who already has the starting goods, the first land and what stands on it.
void FoundTown(Call& call);

/// The reward of the two ads that lengthen a decoration's special skill. The view is already checked and counted.
void ExtendSkillForAd(Call& call, ADKind kind);

} // namespace server
