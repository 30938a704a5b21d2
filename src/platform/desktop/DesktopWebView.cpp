#include "platform/desktop/DesktopWebView.h"

#include "base/WebAddress.h"
#include "engine/canvas/Text.h"
#include "platform/Browser.h"
#include "platform/desktop/SystemDialog.h"

namespace platform {

/// Says where the page went, and reports the close.
class WebViewPanel final : public SystemDialog {
public:
    void Show(const std::string& address, const std::string& closeText) {
        // The query may carry a session.
        TxtAddress->SetText(address.substr(0, address.find_first_of("?#")));
        TxtClose->SetText(closeText);
        OnTap("BtnWebClose", [this] { Cancel(); });
        OnTap("BtnWebAgain", [this, address] { Launch(address); });
        Launch(address);
    }

private:
    void Launch(const std::string& address) {
        TxtState->SetText(Localize(Browser::Get().Open(address) ? "Popup/861" : "Popup/862"));
    }

    void Cancel() override {
        Close();
        WebView::Get().OnClosed.Invoke();
    }

    Bound<Text> TxtState{this, "TxtState"};
    Bound<Text> TxtAddress{this, "TxtAddress"};
    Bound<Text> TxtClose{this, "TxtClose"};
};

REGISTER_COMPONENT(WebViewPanel);

void DesktopWebView::Show(const std::string& address, const std::string& closeText, bool /*hideClose*/) {
    if (!IsWebAddress(address))
        return;
    Release();
    WebViewPanel& panel = SystemDialog::Open<WebViewPanel>();
    panel_ = &panel.GetNode();
    panel.Show(address, closeText);
}

void DesktopWebView::Release() {
    if (panel_)
        panel_->Destroy();
}

} // namespace platform
