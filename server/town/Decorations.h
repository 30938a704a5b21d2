#pragma once

#include "server/frame/Call.h"

namespace server {

NAMED_ENUM(DecoKind, None, DevPointProduction, DevPointProductionUp, AutomaticProduction, AutomaticHarvesting);

/// `None` for anything but a decoration.
DecoKind KindOf(const Tables& tables, const Placed& placed);

inline bool IsSkill(DecoKind kind) {
    return kind == DecoKind::AutomaticProduction || kind == DecoKind::AutomaticHarvesting;
}

/// Starts the timer of a decoration that has just been put on the land. A skill's first time is a gift.
void StartDecoration(Call& call, Placed& decoration);

/// The percent that all paths together add to every yield of stars.
double PathBonus(const Call& call);

/// Whether the skill has time left and its character stands on a land.
bool CanUseSkill(const Call& call, DecoKind skill);

/// Gives new time to a skill that has run out.
void ExtendSkill(Call& call, DecoKind skill, double minutes);

} // namespace server
