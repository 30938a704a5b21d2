#pragma once

#include "platform/Platform.h"

namespace platform {

NAMED_ENUM(Permission, Photos, Location);

/// What the player lets the game use.
class Permissions : public Service<Permissions> {
public:
    virtual ~Permissions() = default;

    virtual bool Has(Permission permission) const = 0;
    /// False where the system remembers a refusal and will not put the question again.
    virtual bool MayAsk(Permission) const { return true; }
    /// Asks the player, unless it was granted before. The answer comes in a later frame.
    virtual void Request(Permission permission, std::function<void(bool granted)> done) = 0;
};

} // namespace platform
