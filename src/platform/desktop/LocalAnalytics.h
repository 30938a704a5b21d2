#pragma once

#include "platform/Analytics.h"
#include "platform/PushMessaging.h"

#include <filesystem>
#include <map>

namespace base {
class Json;
}

namespace platform {

/// Appends events, and changes of properties and topics, to a file: one JSON object a line. Nothing leaves the
/// machine, so no token or message ever arrives.
class LocalAnalytics final : public Analytics, public PushMessaging {
public:
    explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void LogEvent(std::string_view name, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override { Set("property", name, value); }
    void Subscribe(std::string_view topic) override { Set("topic", topic, "subscribed"); }
    void Unsubscribe(std::string_view topic) override { Set("topic", topic, "unsubscribed"); }

private:
    void Set(std::string_view kind, std::string_view name, std::string_view value);
    void Append(Json line) const;

    std::filesystem::path file_;
    /// What this run has written, by kind and name: the game repeats itself at every pause.
    std::map<std::pair<std::string, std::string>, std::string> written_;
};

} // namespace platform
