#pragma once

#include "voyage/BattleShipData.h"

namespace game {

/// One hit of a ship's action. A damage of 0 is a miss.
class AttackLog {
public:
    explicit AttackLog(const Json& record);

    /// The ship that is hit.
    int AttackBattleShipIdx = 0;
    int Atk = 0;
    /// The hit ship's HP after the hit.
    int ChangeHp = 0;
    bool IsCritical = false;
    /// The hit ship's team.
    game::BattleTeamType BattleTeamType = game::BattleTeamType::None;
};

/// One action of one ship in the log: a heal, if any, then its hits.
class BattleLogData {
public:
    explicit BattleLogData(const Json& record);

    int BattleShipIdx = 0;
    /// What the ship heals before it fires; 0 is none.
    int Heal = 0;
    /// The acting ship's HP after its heal.
    int ChangeHp = 0;
    std::vector<AttackLog> AttackLogs;
    game::BattleTeamType BattleTeamType = game::BattleTeamType::None;
};

} // namespace game
