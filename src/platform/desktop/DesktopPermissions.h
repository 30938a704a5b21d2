#pragma once

#include "platform/Permissions.h"

#include <set>

namespace platform {

/// Asks with a dialog. A grant is kept for good; a refusal only for this run, as no system setting could undo it.
class DesktopPermissions final : public Permissions {
public:
    bool Has(Permission permission) const override;
    bool MayAsk(Permission permission) const override { return !asked_.contains(permission) || Has(permission); }
    void Request(Permission permission, std::function<void(bool granted)> done) override;

private:
    std::set<Permission> asked_;
};

} // namespace platform
