#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The scene's record of a started routine.
struct RunningRoutine {
    Routine Body;
    Handle<Component> Owner;
    std::int64_t LastFrame = 0;
    bool Stopped = false;

    bool IsRunning() const { return !Stopped && Owner && !Body.IsDone(); }
    /// Runs on to the next wait. A fault ends the routine.
    void Step();
};

} // namespace engine
