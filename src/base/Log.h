#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace base {

enum class LogLevel { Info, Warning, Error };

/// How the log shows on the terminal.
enum class LogTerminal {
    /// On standard error, as written: what tools and tests want, and the default.
    Plain,
    /// On standard error, with the colour tags of the messages as the terminal's colours.
    Coloured,
    /// Only caught faults.
    Quiet,
};

/// The process's log, for any thread.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;
    /// A listener is called, on the thread that logs, for as long as its subscription is kept.
    using Subscription = std::shared_ptr<Listener>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    /// An error that shows on the terminal however quiet it is.
    static void Fault(std::string_view message);

    /// Also writes to that file, without colour tags, beside the one of the last run, which it keeps; an empty path
    /// writes to no file. Throws when the file cannot be made.
    static void SetOutputs(const std::filesystem::path& file, LogTerminal terminal);
    static void SetEnabled(bool enabled);
    [[nodiscard]] static Subscription Subscribe(Listener listener);

    /// The message without its colour tags, and with them as the terminal's colours.
    static std::string Uncoloured(std::string_view message);
    static std::string TerminalColoured(std::string_view message);
};

} // namespace base
