#pragma once

#include "core/Singleton.h"
#include "data/ItemData.h"

namespace game {

class ShipData;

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
    /// The ship whose battle is replayed next.
    void SetShipData(const std::shared_ptr<ShipData>& /*ship*/) {}
    /// What the last battle of that ship left on it, in order.
    std::vector<ItemData> GetBattleRewardList(int /*shipIdx*/) const { return {}; }
};

} // namespace game
