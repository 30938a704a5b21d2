/*
 * Wraps the device, browser and web view services in static calls and keeps the API level and the
 * country between them. initUIBinding has to run before StartWebView, because an API level that
 * has not been read counts as too old and sends the address to the browser.
 */
#include "shell/NativeBinding.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/host/Screen.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/WebView.h"
#include "shell/NativeListener.h"

namespace game {
namespace {
constexpr int LastLevelWithoutWebView = 20;
}

void NativeBinding::initUIBinding(bool) {
    NativeListener& listener = NativeListener::Instance();
    if (listener.IsInit)
        return;
    AndroidOSVer = platform::Device::Get().ApiLevel();
    listener.Init();
}

std::string NativeBinding::getCountry() {
    // Empty means not asked yet; whatever is found is then kept until Reset.
    if (CountryStr.empty()) {
        // It stays if the device cannot tell.
        CountryStr = "kr";
        Guard("the device's country", [] { CountryStr = ToLower(platform::Device::Get().Country()); });
    }
    return CountryStr;
}

bool NativeBinding::HasWebView() {
    // Level 20 gives false and 21 gives true.
    return AndroidOSVer > LastLevelWithoutWebView;
}

void NativeBinding::StartWebView(const std::string& url, const std::string& closeText, bool hideClose) {
    // Closing the view leaves the listener's flags raised, so they are cleared here, or the next
    // close would repeat the last visit's requests.
    NativeListener::Instance().initQuilletCallbackFlag();
    if (HasWebView())
        platform::WebView::Get().Show(url, closeText, hideClose);
    else
        platform::Browser::Get().Open(url);
}

void NativeBinding::ReleaseWebview() {
    Log::Info("ReleaseWebview Call");
    if (HasWebView())
        platform::WebView::Get().Release();
}

int NativeBinding::screenOriention() {
    // A square screen counts as landscape.
    return Screen::Get().Height > Screen::Get().Width ? 1 : 2;
}

std::string NativeBinding::getUniqueID() {
    return platform::Device::Get().Id();
}

void NativeBinding::openMarkerURL(const std::string& url) {
    Log::Info("openMarkerURL Call");
    platform::Browser::Get().Open(url);
}

void NativeBinding::customWebView(const std::string& url) {
    platform::Browser::Get().Open(url);
}

void NativeBinding::Reset() {
    AndroidOSVer = 0;
    CountryStr.clear();
}

} // namespace game
