#pragma once

#include "town/BuildingData.h"

namespace game {

/// One building that was touched during a stay in edit mode.
class BuilderData {
public:
    /// The first call remembers where the building stood.
    void SetBuildingData(const BuildingDataPtr& record);
    /// Whether it stands elsewhere now, or is mirrored otherwise.
    bool CheckChange() const;
    /// The server knows where it stands now.
    void MarkSaved();

    BuildingDataPtr BuildingData;
    CellLocation StartCell;
    bool StartFlipX = false;
    /// As of the latest touch.
    CellLocation CurCell;
    bool CurFlipX = false;
};

} // namespace game
