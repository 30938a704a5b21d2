/*
 * Builds ship records as the JSON that a server reply carries and feeds them to the player's data,
 * so that a test starts with a harbour holding the ships it names. The record makers stack: a
 * build is a voyage with another time kind, and a voyage is an idle ship with its clock fields
 * replaced. The docks are granted before the town is entered, and the ships arrive last.
 */
#pragma once

#include "ships/Port.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "tests/support/ScriptedTown.h"

namespace game {

/// A town whose harbour the test fills with ships of its own.
class FleetTest : public ScriptedTown {
protected:
    static constexpr int Sloop = 1, Caravel = 5;

    static ShipManager& Fleet() { return ShipManager::Instance(); }

    /// An idle ship at that berth.
    static Json Docked(int idx, int type = Sloop) {
        return Json::Map({{"SpIdx", idx},
                          {"SpTbIdx", type},
                          {"TmKnd", 0},
                          {"ChkSTm", In(-60)},
                          {"TmSec", 0},
                          {"Drblt", 100},
                          {"Speed", 500},
                          {"MaxLd", 20}});
    }
    // The start is set back so that a 100-second trip ends secondsLeft from now: 2 means it began
    // 98 seconds ago, and -5 means 105, so it is already over.
    static Json Sailing(int idx, double secondsLeft, int battlePer = 0, int result = 0) {
        return Docked(idx)
            .Set("TmKnd", 2)
            .Set("ChkSTm", In(secondsLeft - 100))
            .Set("TmSec", 100)
            .Set("BtlTmPer", battlePer)
            .Set("BtlRst", result);
    }
    static Json Building(int idx, double secondsLeft) { return Sailing(idx, secondsLeft).Set("TmKnd", 1); }
    static Json Ships(const std::vector<Json>& records, std::string_view section = "user_ships") {
        Json ships = Json::Map();
        // Keys count up from "1" in list order, whatever the SpIdx inside the record says.
        for (const Json& record : records)
            ships.Set(std::to_string(ships.Members().size() + 1), record);
        return Json::Map({{section, ships}});
    }
    void EnterHarbour(const std::vector<Json>& records, int docks = 10) {
        Give("user_goods", GoodsType::PortOpenSlot, docks);
        Enter({Warehouse(1, 1, 10)}, 32);
        User().RecvServerData(Ships(records));
    }
    static Ship* Object(int idx) { return ValueOr(Fleet().GetShipObjects(), idx); }
};

} // namespace game
