#pragma once

#include "platform/Platform.h"

namespace platform {

/// Shows one web page at a time over the game.
class WebView : public Service<WebView> {
public:
    virtual ~WebView() = default;

    /// Only http and https addresses are shown. `hideClose` is for a page that has a way out of its own.
    virtual void Show(const std::string& address, const std::string& closeText, bool hideClose) = 0;
    /// Takes the view away without `OnClosed`.
    virtual void Release() = 0;

    /// The address of the page that sends an event, and the event's text.
    Event<const std::string&, const std::string&> OnPageEvent;
    Event<> OnClosed;
};

} // namespace platform
