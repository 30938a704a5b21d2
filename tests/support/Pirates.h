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

} // namespace drive
