/*
 * Passes addresses and notifications to the desktop through GIO and libnotify. In headless mode
 * both calls only append to public lists, where the requests can be inspected. Failures are logged
 * as warnings and never thrown; Launch also reports them in its result.
 */
#include "platform/desktop/Desktop.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"

#include <gio/gio.h>
#include <libnotify/notify.h>

namespace platform {

// Headless, each address counts as launched, so callers see success.
bool Desktop::Launch(const std::string& address) {
    if (headless_) {
        Launched.push_back(address);
        return true;
    }
    // The error is not logged: it quotes the address, which may carry a session.
    const bool launched = g_app_info_launch_default_for_uri(address.c_str(), nullptr, nullptr);
    if (!launched)
        Log::Warning("No program could open the address");
    return launched;
}

void Desktop::Notify(const Notification& notification, const NotificationChannel& channel) {
    if (headless_)
        return Notified.push_back(notification);
    // libnotify is set up on first use, under the id of whichever channel comes first. If that
    // fails, the notification is dropped silently.
    if (!notify_is_initted() && !notify_init(channel.Id.c_str()))
        return;

    // A notification's body is markup.
    g_autofree gchar* body = g_markup_escape_text(notification.Text.c_str(), -1);
    const std::string icon = (AssetDirectory() / "Icon.png").string();
    // Releases the bubble's reference on every way out.
    const std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> bubble(
        notify_notification_new(notification.Title.c_str(), body, icon.c_str()), g_object_unref);
    g_autoptr(GError) error = nullptr;
    // The error may still be null after a failure, hence the fallback to an empty text.
    if (!notify_notification_show(bubble.get(), &error))
        Log::Warning(Format("The desktop shows no notifications: {0}", std::string(error ? error->message : "")));
}

} // namespace platform
