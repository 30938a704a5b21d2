#pragma once

#include "data/UserDataManager.h"
#include "server/LocalServer.h"
#include "server/town/Placement.h"
#include "tests/support/GameTest.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/panel/UIBuildingState.h"
#include "ui/UIManager.h"

namespace game {

/// A new player's town, with a fisherman's hut on it.
class TownWithHut : public GameTest {
protected:
    /// The hut takes 30 seconds to make 5 fish from 2 bait.
    static constexpr int HutRow = 1001, Fish = 1101, Bait = 1201;
    static constexpr auto HutName = "build_2001";

    void EnterWith(const std::function<void(server::Call&)>& more = {}) {
        EnterTown();
        Server().WithPlayer(UserDataManager::Instance().UserID, [&](server::Call& call) {
            server::Place(call, server::ItemType::Builds, HutRow, server::LandKind::Tessara, {6, 4});
            call.Player.BuildTree.Set(HutRow, 1);
            if (more)
                more(call);
        });
        EnterTown();
    }

    static Building& Hut() { return *Handle<Building>(BuildingManager::Instance().GetBuilding(ItemType::Builds, 1)); }
    static BuildingData& HutRecord() { return *Hut().BuildingData; }
    static UIBuildingState& Panel() { return *UIManager::Instance().BuildingState; }
    /// The cells of the land on show that count as built on.
    static int BuiltCells() {
        GridManager& grid = GridManager::Instance();
        int built = 0;
        for (int key = 0; key < grid.CellWidth * grid.CellHeight; ++key)
            built += grid.GetCell(key)->State == CellState::Build;
        return built;
    }
    static std::int64_t Goods(GoodsType goods) { return UserDataManager::Instance().GetUserGoods(goods)->Cnt; }
};

} // namespace game
