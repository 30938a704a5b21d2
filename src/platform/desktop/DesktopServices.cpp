#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopBrowser.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopLocation.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DesktopWebView.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/LocalIdentity.h"
#include "platform/desktop/LocalProviders.h"
#include "platform/desktop/LocalStore.h"
#include "platform/desktop/PlaceholderAds.h"

namespace platform {

struct DesktopServices::All {
    explicit All(DesktopOptions options) : Options(std::move(options)) {}

    DesktopOptions Options;
    platform::Desktop Desktop{Options.Headless};
    DesktopDevice Device{Options.Locale, Options.Country};
    DesktopBrowser Browser;
    DesktopWebView WebView;
    DesktopNotifications Notifications;
    DesktopPermissions Permissions;
    DesktopLocation Location{Options.Location};
    LocalIdentity Identity{Options.DataFolder / "identity"};
    LocalProviders Providers;
    LocalAnalytics Analytics{Options.DataFolder / "analytics.jsonl"};
    DesktopGallery Gallery{Options.PicturesFolder.empty() && Options.Headless ? Options.DataFolder / "Pictures"
                                                                              : Options.PicturesFolder};
    PlaceholderAds Ads{Options.AdFailure};
    LocalStore Store{Options.DataFolder / "store", Options.StoreKey};
};

DesktopServices::DesktopServices(const DesktopOptions& options) : all_(std::make_unique<All>(options)) {}

DesktopServices::~DesktopServices() = default;

} // namespace platform
