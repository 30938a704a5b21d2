#pragma once

#include <memory>

namespace game {

class BuildingData;

/// One building that was touched during a stay in edit mode.
// TODO(town): only what others call is declared.
class BuilderData {
public:
    /// Whether it ended elsewhere, or mirrored.
    bool CheckChange() const { return false; }

    std::shared_ptr<game::BuildingData> BuildingData;
};

} // namespace game
