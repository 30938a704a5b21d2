#pragma once

#include "platform/Platform.h"

namespace platform {

/// What the device knows of itself.
class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    /// Such as "ko_KR.UTF-8"; empty when there is none.
    virtual std::string Locale() const = 0;
    /// A two-letter code, in either case.
    virtual std::string Country() const = 0;
    /// The level of the system's programming interface.
    virtual int ApiLevel() const = 0;
    /// Tells this installation from others, and nothing else.
    virtual std::string Id() = 0;
};

} // namespace platform
