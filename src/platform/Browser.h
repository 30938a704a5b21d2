#pragma once

#include "platform/Platform.h"

namespace platform {

/// Hands addresses to the programs that the player uses for them.
class Browser : public Service<Browser> {
public:
    virtual ~Browser() = default;

    /// False when it is no http or https address, or nothing could open it.
    virtual bool Open(const std::string& address) = 0;
    /// Starts a message in the mail program. The parts are plain text, which is escaped here.
    virtual bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body) = 0;
};

} // namespace platform
