#pragma once

#include "engine/Math.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a routine is waiting for. `co_await` one of the functions below.
class Wait {
public:
    Wait() = default;
    Wait(std::function<bool()> isOver, bool atEndOfFrame = false)
        : IsOver(std::move(isOver)), AtEndOfFrame(atEndOfFrame) {}

    /// Asked once a frame, from the next frame on; none means yes.
    std::function<bool()> IsOver;
    bool AtEndOfFrame = false;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().Waiting = std::move(*this);
    }
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
/// Game time, which follows the time scale.
Wait WaitSeconds(float seconds);
Wait WaitUntil(std::function<bool()> condition);

/// A function that runs over several frames; start it with `Component::StartRoutine`. Make it a member function and
/// give it its arguments by value: references and a lambda's captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_)
            frame_.destroy();
    }

    const Wait& Waiting() const { return frame_.promise().Waiting; }
    bool IsDone() const { return frame_.done(); }
    void Resume() { frame_.resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct RunningRoutine;

/// Refers to a started routine; it may outlive it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();
    /// `co_await StartRoutine(Other()).Finished();`
    Wait Finished() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

} // namespace engine
