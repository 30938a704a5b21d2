#include "platform/desktop/DesktopLocation.h"

#include "base/Numbers.h"
#include "base/Strings.h"

#include <cmath>

namespace platform {

std::optional<LocationData> ParseLocation(std::string_view text) {
    const auto parts = base::Split(text, ',');
    if (parts.size() != 2)
        return std::nullopt;
    const auto latitude = base::ParseDouble(base::Trim(parts[0]));
    const auto longitude = base::ParseDouble(base::Trim(parts[1]));
    if (!latitude || !longitude || !(std::abs(*latitude) <= 90) || !(std::abs(*longitude) <= 180))
        return std::nullopt;
    return LocationData{static_cast<float>(*latitude), static_cast<float>(*longitude)};
}

std::optional<LocationData> DesktopLocation::Current() const {
    return source_ ? ParseLocation(source_()) : std::nullopt;
}

void DesktopLocation::Start() {
    if (running_ || starting_)
        return;
    starting_ = true;
    Post([this] {
        starting_ = false;
        running_ = true;
    });
}

LocationServiceStatus DesktopLocation::status() const {
    if (starting_)
        return LocationServiceStatus::Initializing;
    if (!running_)
        return LocationServiceStatus::Stopped;
    // Switched off while it ran.
    return isEnabledByUser() ? LocationServiceStatus::Running : LocationServiceStatus::Stopped;
}

LocationData DesktopLocation::lastData() const {
    if (running_) {
        if (const auto now = Current())
            last_ = *now;
    }
    return last_;
}

} // namespace platform
