/*
 * Checks whether a building's larger footprint fits where it stands, and otherwise looks for
 * another place and requests a move there. The grid is changed only for the length of the search
 * and then put back.
 */
#include "town/storage/UpgradeRoom.h"

#include "data/UserDataManager.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/PathManager.h"

namespace game {

bool MakeRoomForUpgrade(const BuildingDataPtr& building, const BuildingBaseData& next) {
    const BuildingBaseData& now = *building->BaseData;
    if (next.Width == now.Width)
        return true;

    GridManager& grid = GridManager::Instance();
    const Cell* here = building->Cell();
    // The building's own cells are freed first, or it would block itself: growing from 2 to 3
    // cells wide overlaps the cells it already holds.
    grid.UpdateCellState(here, now.Width, now.Height, CellState::Empty);
    const Cell* place = PathManager::Instance().CheckBuildingEnable(here, next.Width, next.Height)
                            ? here
                            : grid.FindCreateBuildCell(0, 0, next.Width, next.Height);
    // Restored before either outcome is handled, so the early return below also leaves the grid as
    // it was.
    grid.UpdateCellState(here, now.Width, now.Height, CellState::Build);
    if (!place) {
        grid.OpenLackLand(UIMarket::GoToOnYes(MarketTab::Lands));
        return false;
    }
    if (place != here) {
        // The reply moves the building itself, so that a refusal leaves nothing to undo.
        BuildingData moved = *building;
        moved.UpdatePosition(place, moved.FlipX);
        NetManager::Instance().MoveBuild(moved,
                                         [](const Json& reply) { UserDataManager::Instance().RecvServerData(reply); });
    }
    // True does not depend on the reply to a move request.
    return true;
}

} // namespace game
