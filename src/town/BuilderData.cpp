/*
 * Remembers the cell and mirroring that a building began with and compares its live record with
 * them, until MarkSaved makes the present state the new start.
 */
#include "town/BuilderData.h"

namespace game {

void BuilderData::SetBuildingData(const BuildingDataPtr& record) {
    CurCell = {record->XPos, record->YPos};
    CurFlipX = record->FlipX;
    if (!BuildingData) {
        BuildingData = record;
        MarkSaved();
    }
    record->UpdatePosition();
}

void BuilderData::MarkSaved() {
    StartCell = {BuildingData->XPos, BuildingData->YPos};
    StartFlipX = BuildingData->FlipX;
}

bool BuilderData::CheckChange() const {
    return BuildingData &&
           (CellLocation(BuildingData->XPos, BuildingData->YPos) != StartCell || BuildingData->FlipX != StartFlipX);
}

} // namespace game
