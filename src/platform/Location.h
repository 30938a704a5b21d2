#pragma once

#include "platform/Platform.h"

namespace platform {

/// What the location service is doing.
NAMED_ENUM(LocationServiceStatus, Stopped, Initializing, Running, Failed);

/// A position in decimal degrees.
struct LocationData {
    float latitude = 0;
    float longitude = 0;
};

/// The device's position. Using it needs `Permission::Location`.
class Location : public Service<Location> {
public:
    virtual ~Location() = default;

    /// False while the player has switched the device's location off.
    virtual bool isEnabledByUser() const = 0;
    /// Starts delivering positions; the status runs ahead of the first one.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationServiceStatus status() const = 0;
    /// The last position delivered; (0, 0) before the first.
    virtual LocationData lastData() const = 0;
};

} // namespace platform
