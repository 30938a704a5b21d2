#pragma once

#include "core/Singleton.h"
#include "data/ItemData.h"
#include "ui/PopupResult.h"
#include "voyage/BattleLogData.h"

#include <any>
#include <map>

namespace game {

class Ship;
class ShipData;
class UIBattleHealLog;
class UIBattleLog;

NAMED_ENUM(BattleState, None, Init, Ready, Choice, Start, BattleBuf, Heal, Battle, BattleAction, CheckBattle, Result,
           End, Max);

/// Keeps the sea battles that the server has fought, and replays them: the fleets sail in, the player fights or
/// flees, and the log is played turn by turn until the result. A step does its work at once and then enters the
/// next, or schedules it on game time, so that the battle speed shortens every wait. Nothing runs every frame.
class BattleManager : public Singleton<BattleManager> {
public:
    // The battle store, filled from replies.

    /// "user_battle_ships": both fleets anew, allies first.
    void RecvBattleShipData(const Json& section);
    /// "battle_logs": the whole log anew.
    void RecvBattleLogData(const Json& list);
    /// "user_battle_rwds": the rewards of each ship named.
    void RecvBattleRewards(const Json& section);
    /// "user_battles": the revivals used so far.
    void RecvBattleRevivalData(const Json& section);
    /// A new empty list, not kept, for a ship with no rewards.
    std::vector<ItemData> GetBattleRewardList(int shipIdx) const;
    /// The ship whose battle is replayed next.
    void SetShipData(const std::shared_ptr<ShipData>& ship);
    /// On entering the town: resumes the first battle that was set up and not yet fought.
    void chk_BattleShipData();

    // The replay.

    void SetState(game::BattleState state);
    /// The target of every scheduled step.
    void SetNextState();
    /// Null when that side has no such ship on the field.
    Ship* GetShipData(BattleTeamType team, int battleShipIdx) const;
    /// Shows a buff's effect over the ship after `delay`, and puts the next one 1.7 s later.
    void SetBufIcon(BtlBufKnd buf, float& delay, Ship& ship);
    /// The answer of the shortage popup of the revival's diamonds.
    void CheckBattleLoseUserGoodsResult(PopupResult result, const std::any& param);
    void Release() override;

    game::BattleState BattleState = game::BattleState::None;
    std::shared_ptr<ShipData> TargetShipData;
    /// Exactly `Ally` then `Enemy` after every "user_battle_ships", each in the order of the reply.
    OrderedMap<BattleTeamType, std::vector<BattleShipData>> battleShipDataListDic;
    /// The ships on the field, by team as they first appeared, then by battle index.
    OrderedMap<BattleTeamType, OrderedMap<int, Handle<Ship>>> battleShipDic;
    std::vector<Handle<UIBattleLog>> uiBattleLogList;
    std::vector<Handle<UIBattleHealLog>> uiBattleHealLogList;
    std::vector<BattleLogData> battleLogDataList;
    std::map<int, std::vector<ItemData>> battleRewardsDic;
    /// The next entry of the log to play.
    int battleLogIndex = 0;
    /// The current step's wait, which the knocks and shakes are measured by.
    float invokeTime = 0;
    int UserRevivalCnt = 0;
    /// The entries of the turn being played.
    std::vector<BattleLogData> targetBattleLogDatas;
    /// The revival under way follows a watched ad.
    bool isShowAd = false;

    Bound<Node> SeaLeftObj{this, "SeaLeft", Binding::Optional};
    Bound<Node> SeaRightObj{this, "SeaRight", Binding::Optional};

private:
    void Schedule(float seconds);
    void CancelSchedule();
    void StepReady();
    void StepStart();
    void StepBattleBuf();
    void StepHeal();
    void StepBattle();
    void StepBattleAction();
    void StepResult();
    void StepEnd();
    void PlaceFleet(BattleTeamType team, const std::vector<BattleShipData>& fleet);
    /// Fills the turn that begins at the log's position; true when it had entries.
    bool TakeTurn(bool advance);
    void Knock(Ship& ship);
    /// A self-destroying effect under the ship's picture, gone after `lifetime`.
    Node* PlayEffect(std::string_view name, Ship& ship, bool mirrored, float lifetime);
    void OnBattleLose(PopupResult result);
    void Revive();
    void RecvRevival(const Json& reply);
    /// Takes the ships and the number widgets off the field.
    void ClearField();
    template <class Widget>
    Widget& PoolWidget(std::vector<Handle<Widget>>& pool, std::size_t index);

    RoutineHandle scheduled_;
};

} // namespace game
