#pragma once

#include "core/Singleton.h"

namespace game {

NAMED_ENUM(BattleState, None, Init, Ready, Choice, Start, BattleBuf, Heal, Battle, BattleAction, CheckBattle, Result,
           End, Max);

/// Replays sea battles.
// TODO(voyage): only what others call is declared, and it does nothing yet.
class BattleManager : public Singleton<BattleManager> {
public:
    void SetState(BattleState /*state*/) {}
    void chk_BattleShipData() {}
};

} // namespace game
