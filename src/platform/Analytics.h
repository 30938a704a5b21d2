#pragma once

#include "platform/Platform.h"

namespace platform {

/// Records what players do. Each call throws when that fails.
class Analytics : public Service<Analytics> {
public:
    using Parameters = std::vector<std::pair<std::string, std::int64_t>>;

    /// The service's own names.
    static constexpr std::string_view EventLevelUp = "level_up";
    static constexpr std::string_view ParameterLevel = "level";

    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name, const Parameters& parameters = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace platform
