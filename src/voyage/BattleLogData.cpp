/*
 * Turns the JSON log into actions with their nested hits, and takes each team from the ship's
 * index instead of a field of its own.
 */
#include "voyage/BattleLogData.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"

namespace game {

// Members are initialised in declaration order, so the index must stay declared before the team
// computed from it.
AttackLog::AttackLog(const Json& record)
    : AttackBattleShipIdx(JsonDecode::To<int>(JsonKey::AtkBtlSpIdx, record)),
      Atk(JsonDecode::To<int>(JsonKey::Atk, record)), ChangeHp(JsonDecode::To<int>(JsonKey::ChgHp, record)),
      IsCritical(JsonDecode::To<bool>(JsonKey::Cri, record)), BattleTeamType(TeamOf(AttackBattleShipIdx)) {}

BattleLogData::BattleLogData(const Json& record)
    : BattleShipIdx(JsonDecode::To<int>(JsonKey::BtlSpIdx, record)), Heal(JsonDecode::To<int>(JsonKey::Heal, record)),
      ChangeHp(JsonDecode::To<int>(JsonKey::ChgHp, record)), BattleTeamType(TeamOf(BattleShipIdx)) {
    for (const Json& hit : record[JsonKey::AtkLog].Items())
        AttackLogs.emplace_back(hit);
}

} // namespace game
