#pragma once

#include "platform/Platform.h"

namespace platform {

/// Messages from the operator to everyone who follows a topic. Each call throws when it fails.
class PushMessaging : public Service<PushMessaging> {
public:
    virtual ~PushMessaging() = default;

    virtual void Subscribe(std::string_view topic) = 0;
    virtual void Unsubscribe(std::string_view topic) = 0;

    /// With this device's new registration token.
    Event<const std::string&> OnTokenReceived;
    /// With the sender.
    Event<const std::string&> OnMessageReceived;
};

} // namespace platform
