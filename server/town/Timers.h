#pragma once

#include "server/frame/Call.h"

namespace server {

// The client works out a run's end from its start whenever the build tree changes, so here too the end always lies
// one run's length after the start.

/// Makes the building's or decoration's present run begin at that moment.
void RunFrom(const Call& call, Placed& placed, base::DateTime start);

/// Moves the running timer back until it has just ended.
void EndRun(const Call& call, Placed& placed);

inline bool IsRunning(const Placed& placed) {
    return placed.Timer.Kind == TimeKind::InProgress;
}

} // namespace server
