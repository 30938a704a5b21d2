#pragma once

#include "engine/Service.h"
#include "engine/scene/Component.h"

#include <string>

/// The phone's services, each behind a small interface. Their implementations are in `desktop/`.
namespace platform {
using namespace engine;

enum class Outcome { Completed, Cancelled, Faulted };

/// How a request to a service ended.
template <class T>
struct Result {
    platform::Outcome Outcome = Outcome::Completed;
    T Value{};
    /// Why it faulted.
    std::string Error;

    bool IsCompleted() const { return Outcome == Outcome::Completed; }
    static Result Completed(T value) { return {Outcome::Completed, std::move(value), {}}; }
    static Result Cancelled() { return {Outcome::Cancelled, {}, {}}; }
    static Result Faulted(std::string error) { return {Outcome::Faulted, {}, std::move(error)}; }
};

/// Called once, on the main thread, and never from inside the request.
template <class T>
using Callback = std::function<void(const Result<T>&)>;

/// Runs the action in the next frame. Services answer through it.
void Post(std::function<void()> action);

} // namespace platform
