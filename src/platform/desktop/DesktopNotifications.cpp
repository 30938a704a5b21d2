#include "platform/desktop/DesktopNotifications.h"

#include "base/Clock.h"
#include "engine/host/Screen.h"
#include "platform/desktop/Desktop.h"

#include <stdexcept>
#include <utility>

namespace platform {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (!channel_)
        Screen::Get().WhileInBackground.Add(&listener_, [this] { ShowThoseDue(); });
    channel_ = channel;
}

void DesktopNotifications::Send(const Notification& notification, std::string_view channelId) {
    if (!channel_ || channel_->Id != channelId)
        throw std::logic_error("the notification channel is not registered");
    scheduled_.push_back(notification);
}

void DesktopNotifications::ShowThoseDue() {
    const DateTime now = Clock::LocalNow();
    for (const Notification& notification : std::exchange(scheduled_, {})) {
        if (notification.FireTime <= now)
            Desktop::Get().Notify(notification, *channel_);
        else
            scheduled_.push_back(notification);
    }
}

} // namespace platform
