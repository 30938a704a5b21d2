/*
 * Builds the waits that the scene asks about once a frame, and lets a handle watch or stop a
 * routine through a weak reference, which counts as not running once the record has gone.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Time.h"

namespace engine {

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {nullptr, true};
}

Wait WaitSeconds(float seconds) {
    return WaitUntil([end = Time::Now + seconds] { return Time::Now >= end; });
}

Wait WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

void RunningRoutine::Step() {
    // Set before the body runs, so that a wait reached now is first asked in the next frame.
    LastFrame = Time::Frame;
    Guard("a routine", [this] { Body.Resume(); });
}

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto routine = routine_.lock())
        routine->Stopped = true;
}

Wait RoutineHandle::Finished() const {
    return WaitUntil([routine = *this] { return !routine.IsRunning(); });
}

} // namespace engine
