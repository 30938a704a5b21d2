/*
 * Sends a message to a file, the terminal and the subscribed listeners, all from WriteTo. One
 * State, made on first use, holds the outputs, and its mutex is held through a whole write, so
 * messages from several threads do not mix. The file gets the text without colour tags, while
 * listeners get it as written.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>
#include <regex>

namespace base {
namespace {

constexpr std::string_view Pattern = "%H:%M:%S.%e %l: %v";
/// A run that logs more than this starts the file again, keeping what it wrote before as the older file.
constexpr std::size_t FileSize = 8 << 20;

const std::regex& ColourTag() {
    // Group 1 is the six hex digits; a tag with a colour word still matches, but leaves the group
    // unmatched.
    static const std::regex tag("<color=#?([0-9A-Fa-f]{6})?[^>]*>|</color>");
    return tag;
}

struct State {
    spdlog::logger Terminal{"terminal", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::shared_ptr<spdlog::logger> File;
    LogTerminal Mode = LogTerminal::Plain;
    std::atomic<bool> Enabled = true;
    // Recursive, because a listener runs under the lock and may itself log or subscribe.
    std::recursive_mutex Mutex;
    std::vector<std::weak_ptr<Log::Listener>> Listeners;

    State() { Terminal.set_pattern(std::string(Pattern)); }
};

State& TheState() {
    static State state;
    return state;
}

spdlog::level::level_enum LevelOf(LogLevel level) {
    // In the order of LogLevel, whose values index it.
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels.at(static_cast<std::size_t>(level));
}

void WriteTo(State& state, LogLevel level, std::string_view message, bool isFault) {
    // While disabled, the log drops faults as well and calls no listener.
    if (!state.Enabled)
        return;
    const std::scoped_lock lock(state.Mutex);
    if (state.File)
        state.File->log(LevelOf(level), Log::Uncoloured(message));
    if (state.Mode == LogTerminal::Coloured)
        state.Terminal.log(LevelOf(level), Log::TerminalColoured(message));
    else if (state.Mode == LogTerminal::Plain || isFault)
        state.Terminal.log(LevelOf(level), message);

    std::erase_if(state.Listeners, [](const auto& listener) { return listener.expired(); });
    // Loops over a copy, because a listener that logs or subscribes can change the list. Locking
    // the weak pointer keeps the listener alive while it runs.
    for (const auto& subscribed : std::vector(state.Listeners)) {
        if (const auto listener = subscribed.lock())
            (*listener)(level, message);
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    WriteTo(TheState(), level, message, false);
}

void Log::Fault(std::string_view message) {
    WriteTo(TheState(), LogLevel::Error, message, true);
}

void Log::SetOutputs(const std::filesystem::path& file, LogTerminal terminal) {
    // Built before the state is touched, so a throw leaves the old outputs in place.
    std::shared_ptr<spdlog::logger> logger;
    if (!file.empty()) {
        std::filesystem::create_directories(file.parent_path());
        // Keeps one older file and rotates on opening, which sets the last run's log aside.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), FileSize, 1, true);
        logger = std::make_shared<spdlog::logger>("file", std::move(sink));
        logger->set_pattern(std::string(Pattern));
        // Info is the lowest level used here, so each message is flushed as it is written.
        logger->flush_on(spdlog::level::info);
    }
    State& state = TheState();
    const std::scoped_lock lock(state.Mutex);
    state.File = std::move(logger);
    state.Mode = terminal;
}

void Log::SetEnabled(bool enabled) {
    TheState().Enabled = enabled;
}

Log::Subscription Log::Subscribe(Listener listener) {
    // The list holds only a weak pointer, so dropping the result ends the subscription; a call
    // already under way on another thread may still finish.
    auto subscription = std::make_shared<Listener>(std::move(listener));
    const std::scoped_lock lock(TheState().Mutex);
    TheState().Listeners.push_back(subscription);
    return subscription;
}

std::string Log::Uncoloured(std::string_view message) {
    return std::regex_replace(std::string(message), ColourTag(), "");
}

// Copies the text between tags and puts escape sequences in their place: a tag with FF8000 becomes
// ESC[38;2;255;128;0m. A closing tag resets to the terminal's default, not to the colour of an
// enclosing tag.
std::string Log::TerminalColoured(std::string_view message) {
    std::string coloured;
    const std::string text(message);
    std::size_t written = 0;
    for (std::sregex_iterator tag(text.begin(), text.end(), ColourTag()), end; tag != end; ++tag) {
        coloured.append(text, written, static_cast<std::size_t>(tag->position()) - written);
        written = static_cast<std::size_t>(tag->position() + tag->length());
        if (tag->str().starts_with("</") || !(*tag)[1].matched) {
            coloured += "\x1b[0m";
            continue;
        }
        const std::string hex = (*tag)[1].str();
        const auto channel = [&](std::size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
        coloured += "\x1b[38;2;" + std::to_string(channel(0)) + ";" + std::to_string(channel(2)) + ";" +
                    std::to_string(channel(4)) + "m";
    }
    return coloured.append(text, written);
}

} // namespace base
