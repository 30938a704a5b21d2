#pragma once

#include "platform/WebView.h"

namespace platform {

/// Opens the page in the browser, while a panel over the game stands for the view. The panel always has its close
/// button, since a page in the browser can neither close it nor send events.
class DesktopWebView final : public WebView {
public:
    void Show(const std::string& address, const std::string& closeText, bool hideClose) override;
    void Release() override;

private:
    Handle<Node> panel_;
};

} // namespace platform
