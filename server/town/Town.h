#pragma once

#include "server/frame/Call.h"

namespace server {

/// Gives a new player, who already has the starting goods, the first land and what stands on it.
void FoundTown(Call& call);

/// Buys a land's next size, which for a land not yet owned is its first.
void ExpandLand(Call& call, LandKind land, int size, GoodsType payment);

/// Puts the exchange up in a town that was founded without one, at the first place where it fits. A town without
/// room gets it later.
void OpenExchange(Call& call);

/// Raises the warehouse or the exchange by a level. It must have room to grow where it stands.
void Upgrade(Call& call, EtcBuildingType type);

/// The reward of the two ads that lengthen a decoration's special skill. The view is already checked and counted.
void ExtendSkillForAd(Call& call, ADKind kind);

} // namespace server
