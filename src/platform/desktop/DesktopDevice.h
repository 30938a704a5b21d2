#pragma once

#include "platform/Device.h"

namespace platform {

/// Takes language and country from the locale, unless the settings name them.
class DesktopDevice final : public Device {
public:
    DesktopDevice(std::string locale, std::string country) : locale_(std::move(locale)), country_(std::move(country)) {}

    std::string Locale() const override;
    std::string Country() const override;
    int ApiLevel() const override;
    std::string Id() override;

private:
    std::string locale_;
    std::string country_;
};

} // namespace platform
