#pragma once

#include "platform/Permissions.h"

namespace platform {

/// Asks with a dialog. A grant is remembered; after a refusal the next request asks again.
class DesktopPermissions final : public Permissions {
public:
    bool Has(Permission permission) const override;
    void Request(Permission permission, std::function<void(bool granted)> done) override;
};

} // namespace platform
