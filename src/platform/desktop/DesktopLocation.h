#pragma once

#include "platform/Location.h"

#include <optional>

namespace platform {

/// A position given as text, "latitude,longitude" in decimal degrees, such as "45.4333,12.3333".
std::optional<LocationData> ParseLocation(std::string_view text);

/// The desktop has no receiver: its position is the one that the settings give, which may change while the game runs.
/// Without one it answers as a phone whose location is switched off.
class DesktopLocation final : public Location {
public:
    /// The source gives the position's text as the settings have it now, empty for none. It is asked each time.
    explicit DesktopLocation(std::function<std::string()> source) : source_(std::move(source)) {}

    bool isEnabledByUser() const override { return Current().has_value(); }
    void Start() override;
    void Stop() override { running_ = false; }
    LocationServiceStatus status() const override;
    LocationData lastData() const override;

private:
    std::optional<LocationData> Current() const;

    std::function<std::string()> source_;
    bool running_ = false;
    /// The first position arrives a frame after the start, as a real fix does.
    bool starting_ = false;
    mutable LocationData last_;
};

} // namespace platform
