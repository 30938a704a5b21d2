#pragma once

#include "server/frame/Call.h"

namespace server {

/// For the user info: the fleets of the first ship whose battle is set up and not yet fought, so that it resumes.
void SendWaitingBattle(Call& call);
/// The rewarded ad of the revival: the first revival of the lost battle is paid.
void MarkRevivalAd(Call& call);
/// At a voyage's end: the ships that its battle won and that were not taken come to the docks, or are sold when no
/// dock is free, and the battle is forgotten.
void DeliverBattleRewards(Call& call, int shipIdx);

} // namespace server
