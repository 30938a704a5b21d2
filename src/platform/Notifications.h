#pragma once

#include "base/DateTime.h"
#include "platform/Platform.h"

namespace platform {

/// A quiet channel of ordinary importance: no badge, lights or vibration, and private on a locked screen.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct Notification {
    std::string Title;
    /// Shown whole, however long.
    std::string Text;
    /// On the device's local clock.
    DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// Reminders that show at their time while the game is in the background.
class Notifications : public Service<Notifications> {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Throws for a channel that is not registered.
    virtual void Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAll() = 0;
    /// Those that have yet to show, in the order they were sent.
    virtual const std::vector<Notification>& Scheduled() const = 0;
};

} // namespace platform
