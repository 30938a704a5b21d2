#pragma once

#include "server/frame/Call.h"

namespace drive {

/// Puts the player's first ship, a caravel, halfway to a pirates' port and past the point where they wait for it.
inline void MeetPirates(server::Call& call) {
    constexpr int PiratePort = 19;
    constexpr int Caravel = 5;
    server::Ship& ship = call.Player.Ships.Put(1);
    ship.TableIdx = Caravel;
    ship.Durability = 160;
    ship.Speed = 900;
    ship.MaxLoad = 60;
    ship.Kind = server::TimeKind::InProgress;
    ship.PortIdx = PiratePort;
    ship.Seconds = 600;
    ship.BattlePer = 40;
    ship.BattleResult = server::BattleResult::BeforeBattle;
    ship.Start = call.Now.AddSeconds(-300);
}

/// Leaves the pirates of the ship's battle, or the player's own ships, so weak that the first hit sinks them.
inline void Doom(server::Call& call, int shipIdx, bool pirates) {
    server::Battle& battle = call.Player.Battles.Edit(shipIdx);
    base::Json ships = base::Json::Map();
    for (const auto& [key, record] : battle.Ships.Members()) {
        base::Json changed = record;
        const bool ally = key.starts_with('1');
        changed.Set("Hp", ally == pirates ? 100000 : 1);
        changed.Set("MaxHp", ally == pirates ? 100000 : 1000);
        ships.Set(key, changed);
    }
    battle.Ships = ships;
}

} // namespace drive
