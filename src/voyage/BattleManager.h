#pragma once

#include "core/Singleton.h"

namespace game {

NAMED_ENUM(BattleState, None, Init, Ready, Choice, Start, BattleBuf, Heal, Battle, BattleAction, CheckBattle, Result,
           End, Max);

/// Replays sea battles.
// TODO(voyage): only what others call is declared, and it does nothing yet.
class BattleManager : public Singleton<BattleManager> {
public:
    void RecvBattleShipData(const Json& /*section*/) {}
    void RecvBattleLogData(const Json& /*list*/) {}
    void RecvBattleRewards(const Json& /*section*/) {}
    void RecvBattleRevivalData(const Json& /*section*/) {}
    void SetState(BattleState /*state*/) {}
    void chk_BattleShipData() {}
};

} // namespace game
