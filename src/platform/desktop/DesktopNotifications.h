#pragma once

#include "platform/Notifications.h"

#include <optional>

namespace platform {

/// Shows each notification on the desktop when its time comes while the window is minimised. They end with the
/// program.
class DesktopNotifications final : public Notifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification, std::string_view channelId) override;
    void CancelAll() override { scheduled_.clear(); }
    const std::vector<Notification>& Scheduled() const override { return scheduled_; }

private:
    void ShowThoseDue();

    std::optional<NotificationChannel> channel_;
    std::vector<Notification> scheduled_;
    Object listener_;
};

} // namespace platform
