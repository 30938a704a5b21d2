#pragma once

#include "platform/Notifications.h"

namespace platform {

/// The only door to the user's desktop. Headless, it stays shut and keeps what would have gone through it.
class Desktop : public Service<Desktop> {
public:
    explicit Desktop(bool headless) : headless_(headless) {}

    /// Starts the program that is registered for the address; no shell is involved.
    bool Launch(const std::string& address);
    void Notify(const Notification& notification, const NotificationChannel& channel);

    /// Filled only when headless.
    std::vector<std::string> Launched;
    std::vector<Notification> Notified;

private:
    bool headless_;
};

} // namespace platform
