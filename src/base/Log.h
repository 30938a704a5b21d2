#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace base {

enum class LogLevel { Info, Warning, Error };

/// The process's log, for any thread. It writes to standard error.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;
    /// A listener is called, on the thread that logs, for as long as its subscription is kept.
    using Subscription = std::shared_ptr<Listener>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);
    [[nodiscard]] static Subscription Subscribe(Listener listener);
};

} // namespace base
