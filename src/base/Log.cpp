#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>

namespace base {
namespace {

struct State {
    spdlog::logger Logger{"tessara", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::atomic<bool> Enabled = true;
    std::recursive_mutex Mutex;
    std::vector<std::weak_ptr<Log::Listener>> Listeners;

    State() { Logger.set_pattern("%H:%M:%S.%e %l: %v"); }
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    State& state = TheState();
    if (!state.Enabled)
        return;
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    state.Logger.log(Levels.at(static_cast<std::size_t>(level)), message);

    const std::scoped_lock lock(state.Mutex);
    std::erase_if(state.Listeners, [](const auto& listener) { return listener.expired(); });
    for (const auto& subscribed : std::vector(state.Listeners)) {
        if (const auto listener = subscribed.lock())
            (*listener)(level, message);
    }
}

void Log::SetEnabled(bool enabled) {
    TheState().Enabled = enabled;
}

Log::Subscription Log::Subscribe(Listener listener) {
    auto subscription = std::make_shared<Listener>(std::move(listener));
    const std::scoped_lock lock(TheState().Mutex);
    TheState().Listeners.push_back(subscription);
    return subscription;
}

} // namespace base
