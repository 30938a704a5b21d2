#pragma once

#include "platform/Browser.h"

namespace platform {

/// The desktop's default browser and mail program.
class DesktopBrowser final : public Browser {
public:
    bool Open(const std::string& address) override;
    bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body) override;
};

} // namespace platform
